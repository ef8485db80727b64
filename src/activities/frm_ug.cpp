/*
 * Lays out the guess-the-number window and forwards each label release to GuessGame by index.
 * Building the window charges nothing. Only Open(), through OpenGuessGame, pays for and starts the
 * first game, so the owner must call it and show the window only when it returns true.
 */
#include "activities/frm_ug.h"

#include <QLabel>

#include "activities/activity_widgets.h"
#include "core/command_label.h"

namespace ormbel::ui {

namespace {
// Width in twips, used for the dialog and for centering Label1.
constexpr double ClientWidth = 4200;
}

frmUG::frmUG(Session& session, QWidget* parent)
    : ChildDialog(QStringLiteral("Угадай число"), ClientWidth, 2835, parent), game_(session.game) {
  const auto command = [this](int index) {
    return [this, index] { game_.GuessGameCommand(index); };
  };

  label1_ = YellowLabel(this, "Label1", QStringLiteral("Выберите любую кнопку:"), 11.25, false,
                        QStringLiteral("Число спрятано под одной из трёх кнопок"));
  // Centered using the width the label took from its text.
  label1_->move((Px(ClientWidth) - label1_->width()) / 2, Px(105));

  shape2_ = DottedFrame(this, TwipRect(105, 450, 3990, 1215));
  shape2_->setObjectName(QStringLiteral("Shape2"));
  for (int k = GuessGame::FirstNumberLabel; k <= GuessGame::LastNumberLabel; ++k) {
    // Tile k sits at x = 210 + 1305k, that is 210, 1515 and 2820, each 1170 wide, inside the frame
    // from 105 to 4095. Its caption comes from NumberCaption, the same text MakeGuess compares
    // with the hidden number.
    auto* tile = AddCommandLabel(k, QString::fromStdString(GuessGame::NumberCaption(k)),
                                 TwipRect(210 + 1305 * k, 555, 1170, 1005), command(k));
    tile->setFont(Arial(36, true));
    lblMenu_[static_cast<std::size_t>(k)] = tile;
  }

  label2_ = YellowLabel(this, "Label2",
                        QStringLiteral("Если Вы угадаете число, то Ваше настроение повысится!"),
                        11.25, false, QStringLiteral("Угадать можно с одного раза из трёх"));
  label2_->setWordWrap(true);
  label2_->setAlignment(Qt::AlignCenter);
  label2_->setGeometry(TwipRect(105, 1770, 3990, 570));

  // "Новая" is label 3 and "Закрыть" is label 7, so labels 4 to 6 stay null in an array sized
  // CloseLabel + 1.
  lblMenu_[GuessGame::NewGameLabel] = AddCommandLabel(
      GuessGame::NewGameLabel, QStringLiteral("Новая"), TwipRect(105, 2445, 1575, 285),
      command(GuessGame::NewGameLabel), Green, QStringLiteral("Новая игра за 10 тугриков"));
  lblMenu_[GuessGame::CloseLabel] = AddCommandLabel(
      GuessGame::CloseLabel, QStringLiteral("Закрыть"), TwipRect(2520, 2445, 1575, 285),
      command(GuessGame::CloseLabel), Green, QStringLiteral("Закрыть окно"));

  // GuessGame only calls the handler; the window closes itself.
  game_.SetCloseHandler([this] { close(); });
}

bool frmUG::Open() {
  return game_.OpenGuessGame();
}

CommandLabel* frmUG::lblMenu(int index) const {
  return LabelAt(lblMenu_, index);
}

}  // namespace ormbel::ui
