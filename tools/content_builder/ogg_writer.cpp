/*
 * Encodes mono float samples as an Ogg Vorbis file through libvorbis and libogg. WriteOggVorbis
 * opens the file, then drives VorbisEncoder in a fixed order: headers, sample blocks, Finish.
 * Inside the encoder, samples become analysis blocks, blocks become packets and packets collect in
 * the Ogg stream until a page is full and goes to the file.
 */
#include "tools/content_builder/ogg_writer.h"

#include <vorbis/vorbisenc.h>

#include <algorithm>
#include <fstream>

#include "tools/content_builder/content_error.h"

namespace content {
namespace {

constexpr int kBlockFrames = 1024;

// libvorbis keeps its state in four structures that must be cleared in reverse order.
class VorbisEncoder {
 public:
  // The destructor does not run when a constructor throws, so the refused format has to clear
  // info_ by hand. The later steps build on the earlier ones: the analysis state needs info_, and
  // the block needs the analysis state.
  VorbisEncoder(int sampleRate, float quality, const std::string& path) {
    vorbis_info_init(&info_);
    if (vorbis_encode_init_vbr(&info_, 1, sampleRate, quality) != 0) {
      vorbis_info_clear(&info_);
      throw ContentError(path, "the Ogg Vorbis encoder refused the sound's format");
    }
    vorbis_comment_init(&comment_);
    vorbis_comment_add_tag(&comment_, "ENCODER", "gridlo-content");
    vorbis_analysis_init(&dsp_, &info_);
    vorbis_block_init(&dsp_, &block_);
    // A fixed stream serial keeps the build's output the same from run to run.
    ogg_stream_init(&stream_, 0x47726964);
  }
  ~VorbisEncoder() {
    ogg_stream_clear(&stream_);
    vorbis_block_clear(&block_);
    vorbis_dsp_clear(&dsp_);
    vorbis_comment_clear(&comment_);
    vorbis_info_clear(&info_);
  }
  // A copy would share the library's memory, and both destructors would free it.
  VorbisEncoder(const VorbisEncoder&) = delete;
  VorbisEncoder& operator=(const VorbisEncoder&) = delete;

  void WriteHeaders(std::ofstream& out) {
    ogg_packet header, comments, codebooks;
    vorbis_analysis_headerout(&dsp_, &comment_, &header, &comments, &codebooks);
    ogg_stream_packetin(&stream_, &header);
    ogg_stream_packetin(&stream_, &comments);
    ogg_stream_packetin(&stream_, &codebooks);
    // Flushing sends out a page even if it is not full, so that the audio packets begin on a fresh
    // page, as the Vorbis format requires.
    ogg_page page;
    while (ogg_stream_flush(&stream_, &page) != 0) WritePage(out, page);
  }

  // An empty span marks the end of the sound.
  void Encode(const float* samples, int frames, std::ofstream& out) {
    if (frames > 0) {
      // The buffer belongs to libvorbis and has one array per channel; the stream is mono, so only
      // the first is filled.
      float** buffer = vorbis_analysis_buffer(&dsp_, frames);
      std::copy(samples, samples + frames, buffer[0]);
    }
    // A count of 0 tells libvorbis that the sound has ended, so an empty block must not be passed
    // before the last one.
    vorbis_analysis_wrote(&dsp_, frames);
    // The encoder gathers samples until it has a whole block, so one call may yield no block or
    // several.
    while (vorbis_analysis_blockout(&dsp_, &block_) == 1) {
      vorbis_analysis(&block_, nullptr);
      vorbis_bitrate_addblock(&block_);
      ogg_packet packet;
      while (vorbis_bitrate_flushpacket(&dsp_, &packet) != 0) {
        ogg_stream_packetin(&stream_, &packet);
        ogg_page page;
        while (ogg_stream_pageout(&stream_, &page) != 0) WritePage(out, page);
      }
    }
  }

  // Call this once, after the last samples. The end mark releases the blocks still held inside the
  // encoder, and the flush writes the last, partly filled page.
  void Finish(std::ofstream& out) {
    Encode(nullptr, 0, out);
    ogg_page page;
    while (ogg_stream_flush(&stream_, &page) != 0) WritePage(out, page);
  }

 private:
  static void WritePage(std::ofstream& out, const ogg_page& page) {
    out.write(reinterpret_cast<const char*>(page.header), page.header_len);
    out.write(reinterpret_cast<const char*>(page.body), page.body_len);
  }

  vorbis_info info_;
  vorbis_comment comment_;
  vorbis_dsp_state dsp_;
  vorbis_block block_;
  ogg_stream_state stream_;
};

}  // namespace

void WriteOggVorbis(const std::vector<float>& samples, int sampleRate, float quality, const std::string& path) {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  if (!out) throw ContentError(path, "cannot be written");
  VorbisEncoder encoder(sampleRate, quality, path);
  encoder.WriteHeaders(out);
  for (std::size_t at = 0; at < samples.size(); at += kBlockFrames) {
    // The last block is whatever remains: 2500 samples go in as 1024, 1024 and 452.
    const int frames = static_cast<int>(std::min<std::size_t>(kBlockFrames, samples.size() - at));
    encoder.Encode(samples.data() + at, frames, out);
  }
  encoder.Finish(out);
  // A failed write leaves the stream in a failed state, so this one test also catches errors from
  // earlier pages.
  if (!out.flush()) throw ContentError(path, "could not be written whole");
}

}  // namespace content
