/*
 * Presents the project manager model: the project name, the project type, the baseline and profile
 * lists, and buttons to add, delete and edit coordinate settings. Every user action goes through
 * Do, which copies the typed name into the model, runs the model's handler and calls Refresh.
 * Refresh rewrites every widget from the model's items, selections and enabled flags. refreshing_
 * makes Do ignore the signals that Refresh itself sets off, such as currentRowChanged while the
 * lists are refilled. OK writes the name back and closes only if the model's OnOK agrees.
 */
#include "gui/ProjMngrDialog.h"

#include <QButtonGroup>
#include <QDialogButtonBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QIcon>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QToolButton>
#include <QVBoxLayout>

#include "document/CProjMngr.h"
#include "gui/ProfileListWidget.h"

namespace tarvix {

namespace {

void Fill(QListWidget* list, const std::vector<std::string>& items, int selection) {
  // Clearing and refilling the list emits currentRowChanged, which Do drops while refreshing_ is
  // set.
  list->clear();
  for (const auto& item : items) list->addItem(QString::fromStdString(item));
  // A selection of -1 leaves the list with no current row.
  list->setCurrentRow(selection);
}

QWidget* Group(const char* title, QWidget* list, QPushButton* add, QPushButton* remove) {
  auto* group = new QGroupBox(QString::fromLatin1(title));
  auto* buttons = new QHBoxLayout;
  buttons->addWidget(add);
  buttons->addWidget(remove);
  auto* layout = new QVBoxLayout(group);
  layout->addWidget(list);
  layout->addLayout(buttons);
  return group;
}

}  // namespace

QPushButton* ProjMngrDialog::Button(const char* text, const char* name) {
  auto* button = new QPushButton(QString::fromLatin1(text));
  button->setObjectName(QString::fromLatin1(name));
  // Without auto-default, pressing Enter does not press an Add or Delete button that has focus.
  button->setAutoDefault(false);
  return button;
}

template <typename Event>
void ProjMngrDialog::Do(Event event) {
  // Signals that Refresh raises while it sets the widgets arrive here and are dropped, so the
  // model is not sent its own values back.
  if (refreshing_) return;
  // The name is copied first, so the handler sees what the user typed and Refresh shows it again
  // unless the handler changed it.
  model_.projectName = name_->text().toStdString();
  event();
  Refresh();
}

ProjMngrDialog::ProjMngrDialog(CProjMngr& model, QWidget* parent)
    : QDialog(parent),
      model_(model),
      name_(new QLineEdit),
      baseline_(new QRadioButton(QStringLiteral("Baseline"))),
      gps_(new QRadioButton(QStringLiteral("GPS support"))),
      baselines_(new QListWidget),
      profiles_(new ProfileListWidget),
      addBaseline_(Button("Add", "addBaseline")),
      deleteBaseline_(Button("Delete", "deleteBaseline")),
      addProfiles_(Button("Add", "addProfiles")),
      deleteProfile_(Button("Delete", "deleteProfile")),
      general_(Button("General", "general")),
      advanced_(Button("Advanced", "advanced")),
      ok_(nullptr) {
  setWindowTitle(QString::fromLatin1(CProjMngr::kTitle));
  name_->setObjectName(QStringLiteral("projectName"));
  name_->setText(QString::fromStdString(model.projectName));
  // Wide enough for 48 'x' characters.
  name_->setMinimumWidth(name_->fontMetrics().horizontalAdvance(QLatin1Char('x')) * 48);
  auto* folder = new QToolButton;
  folder->setObjectName(QStringLiteral("chooseFolder"));
  folder->setIcon(QIcon(QStringLiteral(":/icons/open.svg")));
  folder->setToolTip(QStringLiteral("Choose directory"));
  baselines_->setObjectName(QStringLiteral("baselines"));
  profiles_->setObjectName(QStringLiteral("profiles"));
  baseline_->setObjectName(QStringLiteral("baselineType"));
  gps_->setObjectName(QStringLiteral("gpsType"));
  // The group makes the two type buttons exclusive.
  auto* types = new QButtonGroup(this);
  types->addButton(baseline_);
  types->addButton(gps_);

  connect(folder, &QToolButton::clicked, this, [this] { Do([this] { model_.OnChooseFolder(); }); });
  // clicked fires only on the user's click, not on Refresh's setChecked calls.
  connect(baseline_, &QRadioButton::clicked, this,
          [this] { Do([this] { model_.OnProjectTypeChosen(false); }); });
  connect(gps_, &QRadioButton::clicked, this, [this] { Do([this] { model_.OnProjectTypeChosen(true); }); });
  connect(baselines_, &QListWidget::currentRowChanged, this,
          [this](int row) { Do([this, row] { model_.OnBaselineSelected(row); }); });
  connect(profiles_, &QListWidget::currentRowChanged, this,
          [this](int row) { Do([this, row] { model_.OnProfileSelected(row); }); });
  connect(profiles_, &QListWidget::itemDoubleClicked, this,
          [this] { Do([this] { model_.OnProfileDoubleClicked(); }); });
  // A drop only asks the model to move the profile; Refresh then refills the list in the order the
  // model made.
  profiles_->onDrop = [this](int source, int target) {
    Do([this, source, target] { model_.OnProfileDropped(source, target); });
  };
  profiles_->onDelete = [this] {
    // The Delete key acts only when the model would enable the Delete button.
    if (model_.enabled.deleteProfile) Do([this] { model_.OnDeleteProfile(); });
  };
  connect(addBaseline_, &QPushButton::clicked, this, [this] { Do([this] { model_.OnAddBaseline(); }); });
  connect(deleteBaseline_, &QPushButton::clicked, this,
          [this] { Do([this] { model_.OnDeleteBaseline(); }); });
  connect(addProfiles_, &QPushButton::clicked, this, [this] { Do([this] { model_.OnAddProfiles(); }); });
  connect(deleteProfile_, &QPushButton::clicked, this, [this] { Do([this] { model_.OnDeleteProfile(); }); });
  connect(general_, &QPushButton::clicked, this, [this] { Do([this] { model_.OnGeneral(); }); });
  connect(advanced_, &QPushButton::clicked, this, [this] { Do([this] { model_.OnAdvanced(); }); });

  auto* nameRow = new QHBoxLayout;
  nameRow->addWidget(new QLabel(QStringLiteral("Project Name")));
  nameRow->addWidget(name_, 1);
  nameRow->addWidget(folder);
  auto* typeGroup = new QGroupBox(QStringLiteral("Project Type"));
  auto* typeLayout = new QHBoxLayout(typeGroup);
  typeLayout->addWidget(baseline_);
  typeLayout->addWidget(gps_);
  typeLayout->addStretch();
  auto* coordinates = new QGroupBox(QStringLiteral("Coordinate settings"));
  auto* coordinateLayout = new QHBoxLayout(coordinates);
  coordinateLayout->addWidget(general_);
  coordinateLayout->addWidget(advanced_);
  auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel);
  // ok_ is set here, before the Refresh at the end of the constructor, which uses it.
  ok_ = buttons->button(QDialogButtonBox::Ok);
  connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
  connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);

  auto* lists = new QGridLayout;
  lists->addWidget(Group("Baselines", baselines_, addBaseline_, deleteBaseline_), 0, 0);
  lists->addWidget(Group("Profiles", profiles_, addProfiles_, deleteProfile_), 0, 1);
  // The profile list's column takes any extra width.
  lists->setColumnStretch(1, 1);
  auto* layout = new QVBoxLayout(this);
  layout->addLayout(nameRow);
  layout->addWidget(typeGroup);
  layout->addLayout(lists, 1);
  layout->addWidget(coordinates);
  layout->addWidget(buttons);
  // The first Refresh fills the lists and sets every enabled state from the model.
  Refresh();
}

void ProjMngrDialog::Refresh() {
  refreshing_ = true;
  const auto& enabled = model_.enabled;
  name_->setText(QString::fromStdString(model_.projectName));
  baseline_->setChecked(model_.baselineChecked);
  // The GPS button is always checked as the opposite of the baseline button.
  gps_->setChecked(!model_.baselineChecked);
  baseline_->setEnabled(enabled.typeButtons);
  gps_->setEnabled(enabled.typeButtons);
  Fill(baselines_, model_.baselineItems, model_.baselineSelection);
  Fill(profiles_, model_.profileItems, model_.profileSelection);
  baselines_->setEnabled(enabled.baselineList);
  addBaseline_->setEnabled(enabled.addBaseline);
  deleteBaseline_->setEnabled(enabled.deleteBaseline);
  addProfiles_->setEnabled(enabled.addProfiles);
  deleteProfile_->setEnabled(enabled.deleteProfile);
  general_->setEnabled(enabled.general);
  advanced_->setEnabled(enabled.advanced);
  ok_->setEnabled(enabled.ok);
  refreshing_ = false;
}

void ProjMngrDialog::accept() {
  model_.projectName = name_->text().toStdString();
  // If OnOK refuses, the dialog stays open, and the name typed is already in the model.
  if (model_.OnOK()) QDialog::accept();
}

}  // namespace tarvix
