# The tests whose code runs on worker threads are also run under ThreadSanitizer (make
# test-tsan); any data race fails them.
add_compile_options(-fsanitize=thread -fno-omit-frame-pointer)
add_link_options(-fsanitize=thread)
