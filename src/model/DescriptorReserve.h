#pragma once
#include <vector>

namespace tarvix {

// A few file descriptors held back while a project loads. Should its profiles use up every
// descriptor the process may have, these are given back at the end, so that the program can
// still show the message, save and open its dialogs.
class DescriptorReserve {
 public:
  DescriptorReserve();
  ~DescriptorReserve();
  DescriptorReserve(const DescriptorReserve&) = delete;
  DescriptorReserve& operator=(const DescriptorReserve&) = delete;

 private:
  std::vector<int> held_;
};

}  // namespace tarvix
