/*
 * Registers one global gtest environment, so every qtplatform test shares one QGuiApplication.
 */
#include <QGuiApplication>

#include "qtplatform/QtTestApplication.h"

namespace {

const auto* const kEnvironment = ::testing::AddGlobalTestEnvironment(
    new tarvix::testing::QtApplicationEnvironment<QGuiApplication>("qtplatform_tests"));

}  // namespace
