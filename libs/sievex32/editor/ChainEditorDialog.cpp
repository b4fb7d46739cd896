/*
 * Builds the modal filter-chain dialog over a ChainEditor held by reference, with a chain list, a
 * parameter panel and before/after radargram previews. Actions that reshape the chain go through
 * Change, which runs the command and then redraws the list, the parameters and the preview in that
 * order. Parameter edits and check-box toggles redraw only the preview. showing_ is set while
 * ShowChain rebuilds the list, so the list signals fired during the rebuild do not reach the
 * editor.
 */
#include "ChainEditorDialog.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QDoubleSpinBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QImage>
#include <QLabel>
#include <QListWidget>
#include <QPixmap>
#include <QPushButton>
#include <QVBoxLayout>
#include <utility>

#include "GreyRadargram.h"

namespace tarvix::sievex {

namespace {

// The preview pictures' size on screen, whatever the number of traces and samples.
constexpr int kPreviewWidth = 220;
constexpr int kPreviewHeight = 260;

QString Text(std::string_view text) {
  // The explicit size means the view need not end in a zero.
  return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

// One row per sample, one column per trace: in the host's colours when it gives them, else grey.
QImage RadargramImage(const TraceBlock& block, const EditorPreview& preview) {
  if (!preview.colours) {
    // The grey path uses one byte per pixel, so the row stride is the trace count.
    const std::vector<std::uint8_t> grey = GreyRadargram(block);
    // copy(), so the picture does not outlive the buffer.
    return QImage(grey.data(), block.traces, block.samples, block.traces, QImage::Format_Grayscale8).copy();
  }
  const std::vector<std::uint32_t> pixels = preview.colours(block);
  QImage image(block.traces, block.samples, QImage::Format_RGB32);
  // When the host's pixel count does not match the block, the picture is plain grey.
  if (pixels.size() != block.data.size()) {
    image.fill(Qt::gray);
    return image;
  }
  for (int trace = 0; trace < block.traces; ++trace)
    for (int sample = 0; sample < block.samples; ++sample)
      image.setPixel(trace, sample,
                     pixels[static_cast<std::size_t>(trace) * block.samples + sample] | 0xFF000000u);
  return image;
}

QPixmap Radargram(const TraceBlock& block, const EditorPreview& preview) {
  // An empty block gets a grey placeholder at the preview size, so the layout does not change.
  if (block.samples <= 0 || block.traces <= 0) {
    QPixmap empty(kPreviewWidth, kPreviewHeight);
    empty.fill(Qt::gray);
    return empty;
  }
  return QPixmap::fromImage(
      RadargramImage(block, preview)
          .scaled(kPreviewWidth, kPreviewHeight, Qt::IgnoreAspectRatio, Qt::SmoothTransformation));
}

QLabel* PreviewLabel(const QString& name) {
  auto* label = new QLabel;
  label->setObjectName(name);
  // The fixed size equals the pixmap size, so changing pictures never resizes the layout.
  label->setFixedSize(kPreviewWidth, kPreviewHeight);
  label->setFrameShape(QFrame::Box);
  return label;
}

}  // namespace

ChainEditorDialog::ChainEditorDialog(ChainEditor& editor, QWidget* parent)
    : QDialog(parent), editor_(editor) {
  setWindowTitle(QStringLiteral("Filter List"));
  setModal(true);
  // BuildLayout must come first, because the Show methods use the widgets it creates.
  BuildLayout();
  ShowChain();
  ShowParameters();
  ShowPreview();
}

void ChainEditorDialog::BuildLayout() {
  chainList_ = new QListWidget;
  chainList_->setObjectName(QStringLiteral("chainList"));
  chainList_->setMinimumWidth(240);
  connect(chainList_, &QListWidget::currentRowChanged, this, [this](int row) {
    // clear() and setCurrentRow inside ShowChain fire this signal, and the guard stops those from
    // reselecting in the editor.
    if (showing_) return;
    editor_.Select(row);
    ShowParameters();
  });
  // setCheckState during a rebuild also fires itemChanged, and ItemChanged ignores it through
  // showing_.
  connect(chainList_, &QListWidget::itemChanged, this, &ChainEditorDialog::ItemChanged);

  kindBox_ = new QComboBox;
  kindBox_->setObjectName(QStringLiteral("kindBox"));
  for (const FilterKind& kind : Catalog()) kindBox_->addItem(Text(kind.title));
  auto* addButton = new QPushButton(QStringLiteral("&Add"));
  addButton->setObjectName(QStringLiteral("addButton"));
  connect(addButton, &QPushButton::clicked, this, [this] {
    const int index = kindBox_->currentIndex();
    // currentIndex is -1 when the box is empty. Otherwise it matches the Catalog order in which
    // the items were added.
    if (index >= 0) Change([&] { editor_.Add(Catalog()[static_cast<std::size_t>(index)]); });
  });
  removeButton_ = new QPushButton(QStringLiteral("&Remove"));
  removeButton_->setObjectName(QStringLiteral("removeButton"));
  connect(removeButton_, &QPushButton::clicked, this, [this] { Change([&] { editor_.Remove(); }); });
  upButton_ = new QPushButton(QStringLiteral("Move &up"));
  upButton_->setObjectName(QStringLiteral("upButton"));
  connect(upButton_, &QPushButton::clicked, this, [this] { Change([&] { editor_.MoveUp(); }); });
  downButton_ = new QPushButton(QStringLiteral("Move &down"));
  downButton_->setObjectName(QStringLiteral("downButton"));
  connect(downButton_, &QPushButton::clicked, this, [this] { Change([&] { editor_.MoveDown(); }); });
  auto* recommendedButton = new QPushButton(QStringLiteral("Re&commended chain"));
  recommendedButton->setObjectName(QStringLiteral("recommendedButton"));
  connect(recommendedButton, &QPushButton::clicked, this,
          [this] { Change([&] { editor_.UseRecommended(); }); });

  auto* addRow = new QHBoxLayout;
  addRow->addWidget(kindBox_, 1);
  addRow->addWidget(addButton);
  auto* moveRow = new QHBoxLayout;
  moveRow->addWidget(removeButton_);
  moveRow->addWidget(upButton_);
  moveRow->addWidget(downButton_);
  auto* chainBox = new QGroupBox(QStringLiteral("Filters, in the order they run"));
  auto* chainLayout = new QVBoxLayout(chainBox);
  chainLayout->addWidget(chainList_, 1);
  chainLayout->addLayout(addRow);
  chainLayout->addLayout(moveRow);
  chainLayout->addWidget(recommendedButton);

  auto* parameterBox = new QGroupBox(QStringLiteral("Parameters"));
  auto* parameterLayout = new QVBoxLayout(parameterBox);
  helpLabel_ = new QLabel;
  helpLabel_->setWordWrap(true);
  helpLabel_->setMinimumWidth(220);
  auto* parameterPanel = new QWidget;
  parameterForm_ = new QFormLayout(parameterPanel);
  parameterLayout->addWidget(helpLabel_);
  parameterLayout->addWidget(parameterPanel);
  parameterLayout->addStretch(1);

  beforeImage_ = PreviewLabel(QStringLiteral("beforeImage"));
  afterImage_ = PreviewLabel(QStringLiteral("afterImage"));
  auto* previewBox = new QGroupBox(QStringLiteral("Preview"));
  auto* previewGrid = new QHBoxLayout(previewBox);
  for (auto [caption, image] :
       {std::pair{QStringLiteral("Before"), beforeImage_}, std::pair{QStringLiteral("After"), afterImage_}}) {
    auto* column = new QVBoxLayout;
    column->addWidget(new QLabel(caption));
    column->addWidget(image);
    previewGrid->addLayout(column);
  }

  auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel);
  buttons->setObjectName(QStringLiteral("buttons"));
  connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
  connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);

  auto* columns = new QHBoxLayout;
  columns->addWidget(chainBox);
  columns->addWidget(parameterBox);
  columns->addWidget(previewBox);
  auto* layout = new QVBoxLayout(this);
  layout->addLayout(columns, 1);
  layout->addWidget(buttons);
}

template <typename Command>
void ChainEditorDialog::Change(Command command) {
  // The command runs first, so every redraw sees the new chain.
  command();
  ShowChain();
  ShowParameters();
  ShowPreview();
}

void ChainEditorDialog::ShowChain() {
  showing_ = true;
  chainList_->clear();
  for (const FilterStep& step : editor_.Chain()) {
    auto* item = new QListWidgetItem(Text(step.kind->title), chainList_);
    item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
    item->setCheckState(step.enabled ? Qt::Checked : Qt::Unchecked);
  }
  chainList_->setCurrentRow(editor_.Selected());
  showing_ = false;
}

void ChainEditorDialog::ShowParameters() {
  removeButton_->setEnabled(editor_.CanRemove());
  upButton_->setEnabled(editor_.CanMoveUp());
  downButton_->setEnabled(editor_.CanMoveDown());
  while (parameterForm_->rowCount() > 0) parameterForm_->removeRow(0);
  const FilterStep* step = editor_.SelectedStep();
  if (step == nullptr) {
    helpLabel_->setText(editor_.Chain().empty()
                            ? QStringLiteral("The list is empty: traces are shown unfiltered.")
                            : QString());
    return;
  }
  helpLabel_->setText(Text(step->kind->help));
  for (std::size_t p = 0; p < step->kind->parameters.size(); ++p) {
    const ParameterSpec& spec = step->kind->parameters[p];
    auto* box = new QDoubleSpinBox;
    box->setObjectName(Text(spec.key));
    box->setDecimals(spec.decimals);
    box->setRange(spec.minimum, spec.maximum);
    // The value is set before the connection is made, so filling the box does not call SetValue.
    box->setValue(step->values[p]);
    if (!spec.unit.empty()) box->setSuffix(QStringLiteral(" ") + Text(spec.unit));
    // The special text is shown in place of the number when the box is at its minimum.
    if (!spec.special.empty()) box->setSpecialValueText(Text(spec.special));
    connect(box, &QDoubleSpinBox::valueChanged, this, [this, p](double value) {
      editor_.SetValue(static_cast<int>(p), value);
      // Only the preview is redrawn, because rebuilding the parameters would delete the spin box
      // that sent this signal.
      ShowPreview();
    });
    parameterForm_->addRow(Text(spec.label), box);
  }
}

void ChainEditorDialog::ShowPreview() {
  // The before picture always shows the unfiltered preview traces, while the after picture shows
  // the editor's filtered block.
  beforeImage_->setPixmap(Radargram(editor_.Preview().traces, editor_.Preview()));
  afterImage_->setPixmap(Radargram(editor_.Filtered(), editor_.Preview()));
}

void ChainEditorDialog::ItemChanged(QListWidgetItem* item) {
  if (showing_) return;
  // The row comes from the item itself, so a toggle affects the step it belongs to, even when that
  // step is not the selected one.
  editor_.SetEnabled(chainList_->row(item), item->checkState() == Qt::Checked);
  ShowPreview();
}

}  // namespace tarvix::sievex
