/*
 * Puts one byte view over either a shared vector or a mapped file and stores the owner beside it,
 * so the view lasts as long as the object.
 */
#include "engine/gfx/font_data.h"

#include <utility>

namespace eng {

std::shared_ptr<const FontData> FontData::Own(std::shared_ptr<const std::vector<std::uint8_t>> bytes) {
  std::shared_ptr<FontData> data(new FontData());
  // Null bytes leave the view empty.
  if (bytes) data->bytes_ = std::span<const std::uint8_t>(*bytes);
  data->owned_ = std::move(bytes);
  return data;
}

Result<std::shared_ptr<const FontData>> FontData::Map(const std::filesystem::path& path) {
  auto file = MappedFile::Open(path);
  if (!file) return file.error();
  std::shared_ptr<FontData> data(new FontData());
  data->mapped_ = std::move(file).value();
  data->bytes_ = data->mapped_->bytes();
  return std::shared_ptr<const FontData>(std::move(data));
}

}  // namespace eng
