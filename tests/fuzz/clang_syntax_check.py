#!/usr/bin/python3
"""Checks that the files the fuzz build compiles also compile with clang, warnings as errors.

    clang_syntax_check.py COMPILE_COMMANDS CLANG JOBS FILE...

`make fuzz` builds with clang, which warns where GCC does not (an unused private field, a
float passed as a double); the ordinary build is GCC. Each file is only parsed and checked
(-fsyntax-only) with the flags the ordinary build gives it, so this costs a fraction of a
build and `make fuzz` keeps building from a fresh clone.
"""
import concurrent.futures
import json
import shlex
import subprocess
import sys


def clang_command(entry, clang):
    arguments = shlex.split(entry["command"]) if "command" in entry else list(entry["arguments"])
    while arguments and not arguments[0].startswith("-") and "ccache" in arguments[0]:
        arguments.pop(0)  # the compiler launcher
    command, skip = [clang], False
    for argument in arguments[1:]:
        if skip:
            skip = False
        elif argument == "-o":
            skip = True
        elif argument not in ("-c",) and not argument.startswith(("-O", "-g", "-fsanitize")):
            command.append(argument)
    return command + ["-Werror", "-fsyntax-only"]


def main():
    compile_commands, clang, jobs, files = sys.argv[1], sys.argv[2], int(sys.argv[3]), sys.argv[4:]
    with open(compile_commands) as handle:
        entries = {entry["file"]: entry for entry in json.load(handle)}
    missing = [f for f in files if f not in entries]
    if missing:
        print("not in the build's compile commands: " + ", ".join(missing))
        return 1

    def check(file):
        entry = entries[file]
        done = subprocess.run(clang_command(entry, clang), cwd=entry["directory"], capture_output=True, text=True)
        return file, done.returncode, done.stderr

    failed = 0
    with concurrent.futures.ThreadPoolExecutor(max_workers=jobs) as pool:
        for file, code, errors in pool.map(check, files):
            if code != 0:
                failed += 1
                print(errors, end="")
    print(f"{len(files) - failed} of {len(files)} files compile with clang")
    return 1 if failed else 0


if __name__ == "__main__":
    sys.exit(main())
