/*
 * Registers, before any test runs, a global test environment built on QApplication under the name
 * gui_tests.
 */
#include <QApplication>

#include "qtplatform/QtTestApplication.h"

namespace {

const auto* const kEnvironment = ::testing::AddGlobalTestEnvironment(
    new tarvix::testing::QtApplicationEnvironment<QApplication>("gui_tests"));

}  // namespace
