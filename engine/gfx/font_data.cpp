#include "engine/gfx/font_data.h"

#include <utility>

namespace eng {

std::shared_ptr<const FontData> FontData::Own(std::shared_ptr<const std::vector<std::uint8_t>> bytes) {
  std::shared_ptr<FontData> data(new FontData());
  if (bytes) data->bytes_ = std::span<const std::uint8_t>(*bytes);
  data->owned_ = std::move(bytes);
  return data;
}

std::shared_ptr<const FontData> FontData::Map(const std::filesystem::path& path, std::string* error) {
  auto file = MappedFile::Open(path);
  if (!file) {
    if (error) *error = file.error().message;
    return nullptr;
  }
  std::shared_ptr<FontData> data(new FontData());
  data->mapped_ = std::move(file).value();
  data->bytes_ = data->mapped_->bytes();
  return data;
}

}  // namespace eng
