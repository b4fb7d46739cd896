// The chain editor as the program shows it, driven through its widgets.
#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QDialogButtonBox>
#include <QDoubleSpinBox>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QTimer>

#include <functional>
#include <memory>
#include <vector>

#include "sievex32.h"
#include "support/TempDir.h"

namespace {

// Builds one QApplication for the whole run, on first use. argc and argv are static because
// QApplication keeps references to them. The offscreen platform is chosen unless the environment
// already names one.
QApplication& Application() {
  static int argc = 1;
  static char name[] = "sievex32_gui_tests";
  static char* argv[] = {name, nullptr};
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  static QApplication application(argc, argv);
  return application;
}

using List = std::unique_ptr<SievexList, decltype(&FilterListDestroy)>;

// Runs the editor on a small block; `script` acts on the dialog once it is shown.
int Edit(SievexList* list, const std::function<void(QDialog&)>& script) {
  Application();
  // A block of 128 samples by 20 traces of a sawtooth from -1000 to 1000, so the preview has
  // samples on both sides of zero.
  std::vector<int16_t> traces(128 * 20);
  for (std::size_t i = 0; i < traces.size(); ++i) traces[i] = static_cast<int16_t>((i * 37) % 2001 - 1000);
  SievexDataDescription data{};
  data.samplesPerTrace = 128;
  data.traceCount = 20;
  data.samplingFrequency = 1000.0;
  data.antennaFrequency = 100.0;
  QTimer poll;
  // FilterListEdit runs the dialog modally, so the script runs from a timer. The timer polls every
  // 10 ms for the active modal dialog and stops before the script's single run.
  QObject::connect(&poll, &QTimer::timeout, [&] {
    auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
    if (dialog == nullptr) return;
    poll.stop();
    script(*dialog);
  });
  poll.start(10);
  // The result is what FilterListEdit reports. The tests expect 1 for OK on a changed chain, and 0
  // for Cancel or for OK with nothing changed.
  return FilterListEdit(list, nullptr, traces.data(), &data);
}

QPushButton* Button(QDialog& dialog, QDialogButtonBox::StandardButton which) {
  // Finds the dialog's button box by its object name "buttons" and returns the requested standard
  // button.
  return dialog.findChild<QDialogButtonBox*>(QStringLiteral("buttons"))->button(which);
}

void AddFirstKind(QDialog& dialog) {
  // Picks the first entry of the kind box and adds it, which grows the chain by one step.
  dialog.findChild<QComboBox*>(QStringLiteral("kindBox"))->setCurrentIndex(0);
  dialog.findChild<QPushButton*>(QStringLiteral("addButton"))->click();
}

TEST(EditDialog, OkWithAChangedChainReportsItAndCancelKeepsTheList) {
  List list(FilterListCreate(), &FilterListDestroy);
  EXPECT_EQ(Edit(list.get(),
                 [](QDialog& dialog) {
                   AddFirstKind(dialog);
                   Button(dialog, QDialogButtonBox::Ok)->click();
                 }),
            1);
  // OK commits the added step to the list.
  EXPECT_EQ(FilterListGetSize(list.get()), 1);

  EXPECT_EQ(Edit(list.get(),
                 [](QDialog& dialog) {
                   AddFirstKind(dialog);
                   Button(dialog, QDialogButtonBox::Cancel)->click();
                 }),
            0);
  // Cancel drops the second addition, so the list still holds one step.
  EXPECT_EQ(FilterListGetSize(list.get()), 1);

  // OK with nothing changed reports 0 even though OK was pressed.
  EXPECT_EQ(Edit(list.get(), [](QDialog& dialog) { Button(dialog, QDialogButtonBox::Ok)->click(); }), 0);
}

TEST(EditDialog, ParametersAndEnablingReachTheList) {
  List list(FilterListCreate(), &FilterListDestroy);
  EXPECT_EQ(Edit(list.get(),
                 [](QDialog& dialog) {
                   dialog.findChild<QPushButton*>(QStringLiteral("recommendedButton"))->click();
                   auto* chain = dialog.findChild<QListWidget*>(QStringLiteral("chainList"));
                   // The recommended button gives a chain of four steps.
                   ASSERT_EQ(chain->count(), 4);
                   chain->setCurrentRow(3);  // the AGC
                   // The maxgain spin box edits the selected step, so row 3 must be current before
                   // the value is set.
                   dialog.findChild<QDoubleSpinBox*>(QStringLiteral("maxgain"))->setValue(25.0);
                   // Unchecking the item disables the first step without removing it.
                   chain->item(0)->setCheckState(Qt::Unchecked);
                   // The preview shows both pictures.
                   EXPECT_FALSE(dialog.findChild<QLabel*>(QStringLiteral("afterImage"))->pixmap().isNull());
                   Button(dialog, QDialogButtonBox::Ok)->click();
                 }),
            1);
  std::unique_ptr<SievexFilterInfo, decltype(&FilterInfoDestroy)> info(FilterInfoCreate(),
                                                                       &FilterInfoDestroy);
  ASSERT_EQ(FilterListGetSize(list.get()), 4);
  ASSERT_EQ(FilterListGetFilter(list.get(), info.get(), 0), 1);
  EXPECT_EQ(info->enabled, 0);
  ASSERT_EQ(FilterListGetFilter(list.get(), info.get(), 3), 1);
  EXPECT_STREQ(info->name, "agc");
  // Parameters come back as one text: the untouched window prints as auto and maxgain as the set
  // 25, each followed by its unit.
  EXPECT_STREQ(info->parameters, "window=auto ns maxgain=25 dB");
}

// What the host's colours did to the preview: its colours, red for samples above zero.
TEST(EditDialog, ThePreviewIsInTheHostsColoursWhenItGivesThem) {
  // The host callback maps stored int16 samples to pixels, red above zero and blue otherwise, and
  // counts its calls through the context pointer.
  const auto hostColours = [](const void* samples, uint32_t* pixels, size_t count, void* context) {
    ++*static_cast<int*>(context);
    const auto* stored = static_cast<const int16_t*>(samples);
    for (size_t i = 0; i < count; ++i) pixels[i] = stored[i] > 0 ? 0xFF0000u : 0x0000FFu;
  };
  // Samples every seventh pixel of the after image. Greys are pixels with equal channels; host
  // colours are pixels with no green and strong red or blue.
  const auto coloursOf = [](QDialog& dialog) {
    const QImage after = dialog.findChild<QLabel*>(QStringLiteral("afterImage"))->pixmap().toImage();
    int grey = 0;
    int hosts = 0;
    for (int y = 0; y < after.height(); y += 7)
      for (int x = 0; x < after.width(); x += 7) {
        const QColor pixel = after.pixelColor(x, y);
        if (pixel.red() == pixel.green() && pixel.green() == pixel.blue()) ++grey;
        if (pixel.green() == 0 && (pixel.red() > 200 || pixel.blue() > 200)) ++hosts;
      }
    return std::pair{grey, hosts};
  };
  List list(FilterListCreate(), &FilterListDestroy);
  int calls = 0;
  // A null list is refused with 0.
  EXPECT_EQ(FilterListSetPreviewColours(nullptr, hostColours, &calls), 0);
  ASSERT_EQ(FilterListSetPreviewColours(list.get(), hostColours, &calls), 1);
  std::pair<int, int> coloured;
  Edit(list.get(), [&](QDialog& dialog) {
    coloured = coloursOf(dialog);
    Button(dialog, QDialogButtonBox::Cancel)->click();
  });
  EXPECT_GE(calls, 2) << "before and after";
  // With the host's colours set, no sampled pixel is grey.
  EXPECT_EQ(coloured.first, 0);
  EXPECT_GT(coloured.second, 100);

  // Clearing the callback with nulls returns the preview to grey, with no host-coloured pixels.
  FilterListSetPreviewColours(list.get(), nullptr, nullptr);
  std::pair<int, int> grey;
  Edit(list.get(), [&](QDialog& dialog) {
    grey = coloursOf(dialog);
    Button(dialog, QDialogButtonBox::Cancel)->click();
  });
  EXPECT_EQ(grey.second, 0);
  EXPECT_GT(grey.first, 100);
}

}  // namespace
