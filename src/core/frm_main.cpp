#include "core/frm_main.h"

#include <QCloseEvent>
#include <QFontMetrics>
#include <QLabel>
#include <QMenu>
#include <algorithm>

#include "core/command_label.h"

namespace ormbel::ui {

namespace {

struct MenuLabelPlace {
  int index;
  const char* caption;
  double top;
};

// From top to bottom.
constexpr std::array<MenuLabelPlace, frmMain::MenuLabelCount> MenuLabels = {{
    {5, "Меню", 105},
    {0, "Железо", 525},
    {1, "Программы", 840},
    {2, "Интернет", 1155},
    {3, "Работа", 1470},
    {6, "Обучение", 1785},
    {4, "Развлечения", 2100},
}};

constexpr double PersonPanelPoints = 9.75;
constexpr double DevicePanelPoints = 9;

// Shows a panel's text in the panel's font. A line the game can make longer than any width
// (the bases' age in days, the money) must still be read whole: then the whole panel steps
// down in size until its widest line fits.
void ShowPanelText(QLabel* label, const std::string& text, double points) {
  const QString shown = Text(text);
  QFont font = Arial(points, true);
  const int room = label->contentsRect().width();
  const QStringList lines = shown.split(QLatin1Char('\n'));
  const auto widest = [&lines](const QFont& f) {
    const QFontMetrics metrics(f);
    int width = 0;
    for (const QString& line : lines) {
      width = std::max(width, metrics.horizontalAdvance(line));
    }
    return width;
  };
  constexpr int SmallestPixels = 6;
  while (widest(font) > room && font.pixelSize() > SmallestPixels) {
    font.setPixelSize(font.pixelSize() - 1);
  }
  label->setFont(font);
  label->setText(shown);
}

QLabel* PanelLabel(QWidget* parent, const char* name, const QRect& geometry, double points) {
  auto* label = new QLabel(parent);
  label->setObjectName(QString::fromLatin1(name));
  label->setGeometry(geometry);
  label->setFont(Arial(points, true));
  label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  Paint(label, Green, DarkGrey);
  return label;
}

quint32 MoodFore(MoodColour colour) {
  switch (colour) {
    case MoodColour::Red:
      return Red;
    case MoodColour::Yellow:
      return Yellow;
    case MoodColour::Green:
      break;
  }
  return Green;
}

}  // namespace

frmMain::frmMain(Game& game, MainWindow& rules) : game_(game), rules_(rules) {
  SetUpWindow(this, QStringLiteral("Ormbel 1.0 (CodeName: Dravo)"), TwipSize(6630, 5475),
              CloseButton::Shown);
  BuildStatusPanels();
  BuildMenuLabels();
  BuildPopupMenu();

  rules_.SetOpenPopupMenu([this] { ShowPopupMenu(); });
  rules_.SetShowAbout([this] { ShowAbout(); });
  game_.SetStatusListener([this] { RenderStatus(); });
  rules_.SetChangedListener([this] { RenderClock(); });
  game_.StartNewGame();
  rules_.Start();
  RenderClock();
  CentreOnScreen(this);
}

void frmMain::BuildMenuLabels() {
  for (const MenuLabelPlace& place : MenuLabels) {
    auto* label = new CommandLabel(QString::fromUtf8(place.caption), this);
    label->setObjectName(QStringLiteral("lblMenu%1").arg(place.index));
    label->setGeometry(TwipRect(210, place.top, 2115, 285));
    const int index = place.index;
    connect(label, &CommandLabel::pressed, this, [this, index] { PressMainMenuLabel(index); });
    connect(label, &CommandLabel::released, this, [this, index] { MainMenuCommand(index); });
    lblMenu_[index] = label;
  }
}

void frmMain::BuildStatusPanels() {
  // Left column: the person panel and the clock in one frame, the contract countdown below.
  // The person panel is as wide as the menu labels and the clock, so the column lines up.
  DottedFrame(this, TwipRect(105, 2490, 2325, 2550));
  label3_ = PanelLabel(this, "Label3", TwipRect(210, 2595, 2115, 1800), 9.75);
  lblTime_ = new QLabel(QStringLiteral("00 : 00"), this);
  lblTime_->setObjectName(QStringLiteral("lblTime"));
  lblTime_->setGeometry(TwipRect(210, 4440, 2115, 495));
  lblTime_->setFont(Arial(20.25, true));
  lblTime_->setAlignment(Qt::AlignCenter);
  Paint(lblTime_, Yellow, DarkGrey);

  label6_ = new QLabel(QStringLiteral("ЛД: ост. 0 дней"), this);
  label6_->setObjectName(QStringLiteral("Label6"));
  label6_->setGeometry(TwipRect(105, 5130, 2325, 255));
  label6_->setFont(Arial(9, true, true));
  PaintTransparent(label6_, Green);
  label6_->hide();

  // Right column: hardware, software and Internet panels, the mood line at the foot. These
  // panels reach almost to their frames, so that the longest lines keep the panel's font;
  // see ShowPanelText for what is longer still.
  DottedFrame(this, TwipRect(2535, 105, 3990, 1785));
  label1_ = PanelLabel(this, "Label1", TwipRect(2580, 210, 3900, 1575), 9);
  DottedFrame(this, TwipRect(2535, 1995, 3990, 1575));
  label2_ = PanelLabel(this, "Label2", TwipRect(2580, 2100, 3900, 1365), 9);
  DottedFrame(this, TwipRect(2535, 3675, 3990, 1365));
  label5_ = PanelLabel(this, "Label5", TwipRect(2580, 3780, 3900, 1155), 9);

  label4_ = new QLabel(this);
  label4_->setObjectName(QStringLiteral("Label4"));
  label4_->setGeometry(TwipRect(2535, 5130, 3990, 255));
  label4_->setFont(Arial(9, true, true));
  label4_->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
  PaintTransparent(label4_, Green);
}

void frmMain::RenderStatus() {
  const StatusPanels& status = game_.Status();
  ShowPanelText(label3_, status.person, PersonPanelPoints);
  label4_->setText(Text(status.mood));
  PaintTransparent(label4_, MoodFore(status.moodColour));
  ShowPanelText(label1_, status.hardware, DevicePanelPoints);
  ShowPanelText(label2_, status.software, DevicePanelPoints);
  ShowPanelText(label5_, status.internet, DevicePanelPoints);
}

void frmMain::RenderClock() {
  lblTime_->setText(Text(rules_.ClockCaption()));
  label6_->setText(Text(rules_.ContractCaption()));
  label6_->setVisible(rules_.ContractLabelVisible());
}

void frmMain::PressMainMenuLabel(int index) {
  rules_.PressMainMenuLabel(index);
  // The unpause question takes the release away from the label, so the look comes back
  // from the rules.
  if (!rules_.MenuLabelPressed(index)) {
    lblMenu_[index]->SetReleasedLook();
  }
}

void frmMain::MainMenuCommand(int index) {
  rules_.MainMenuCommand(index);
}

void frmMain::BuildPopupMenu() {
  mnuMain_ = new QMenu(QStringLiteral("Меню"), this);
  mnuMain_->setObjectName(QStringLiteral("mnuMain"));
  for (const PopupMenuEntry& entry : MainPopupMenu) {
    if (entry.IsSeparator()) {
      mnuMain_->addSeparator();
      continue;
    }
    QAction* action = mnuMain_->addAction(QString::fromUtf8(entry.caption));
    action->setObjectName(QString::fromLatin1(entry.name));
    action->setEnabled(entry.enabled);
    const PopupCommand command = entry.command;
    connect(action, &QAction::triggered, this,
            [this, command] { rules_.RunPopupCommand(command); });
  }
}

void frmMain::ShowPopupMenu() {
  // Its top left corner at the bottom left corner of the "Меню" label.
  const CommandLabel* label = lblMenu_[MenuPopup];
  mnuMain_->popup(mapToGlobal(QPoint(label->x(), label->y() + label->height())));
}

void frmMain::ShowAbout() {
  if (about_ == nullptr) {
    about_ = new frmAbout(this);
  }
  about_->show();
  about_->raise();
  about_->activateWindow();
}

bool frmMain::event(QEvent* event) {
  if (event->type() == QEvent::WindowActivate) {
    rules_.StopBrowserTimers();
  }
  return QWidget::event(event);
}

void frmMain::closeEvent(QCloseEvent* event) {
  // "Да" ends the application inside ConfirmExit; coming back means "Нет", which keeps the
  // window open.
  rules_.ConfirmExit();
  event->ignore();
}

}  // namespace ormbel::ui
