#include "profileview/Migration.h"

#include "profileview/MigrationBlock.h"
#include "profileview/MigrationSums.h"

namespace tarvix {

Migration::Migration() : block_(std::make_unique<MigrationBlock>()) {}

Migration::~Migration() = default;

bool Migration::Apply(std::span<std::int16_t> block, int count, const MigrationParameters& parameters) {
  return Run(block, count, parameters);
}

bool Migration::Apply(std::span<std::int32_t> block, int count, const MigrationParameters& parameters) {
  return Run(block, count, parameters);
}

template <typename Sample>
bool Migration::Run(std::span<Sample> block, int count, const MigrationParameters& parameters) {
  if (count < 0 || parameters.samples < 0 ||
      block.size() < static_cast<std::size_t>(count) * static_cast<std::size_t>(parameters.samples))
    return false;
  if (count == 0 || !block_->Prepare(parameters, count)) return true;
  // A fused sum's last bit moves a 16-bit sample by one at most, but a 32-bit sample, finer than a
  // float, by several: those keep the plain walk's rounding.
  block_->Migrate(block.data(), parameters.samples, FastestLaneSums(sizeof(Sample) == 2));
  return true;
}

}  // namespace tarvix
