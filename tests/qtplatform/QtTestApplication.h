#pragma once
#include <gtest/gtest.h>

#include <QtGlobal>
#include <memory>
#include <string>

namespace tarvix::testing {

// One Qt application object for every test of a binary, on the offscreen platform unless the
// environment names another one.
template <class Application>
class QtApplicationEnvironment : public ::testing::Environment {
 public:
  // `name` is the program name Qt sees (argv[0]).
  explicit QtApplicationEnvironment(const char* name) : name_(name) {}

  void SetUp() override {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    app_ = std::make_unique<Application>(argc_, argv_);
  }
  void TearDown() override { app_.reset(); }

 private:
  std::string name_;
  int argc_ = 1;
  char* argv_[2] = {name_.data(), nullptr};
  std::unique_ptr<Application> app_;
};

}  // namespace tarvix::testing
