/*
 * Builds the leisure window from the leisure table and sends each label's release to the Leisure
 * rules object by label index. Leisure calls back into the window either to close it or to run the
 * guess-the-number game over it as a modal dialog.
 */
#include "activities/frm_joke.h"

#include "activities/activity_tables.h"
#include "activities/activity_widgets.h"
#include "activities/frm_ug.h"
#include "core/command_label.h"

namespace ormbel::ui {

frmJoke::frmJoke(Session& session, QWidget* parent)
    : ChildDialog(QStringLiteral("Развлечения"), 4200, 3120, parent),
      session_(session),
      leisure_(session.game) {
  // Each inner lambda captures its index by value, so a row always forwards its own label number.
  const auto command = [this](int index) {
    return [this, index] { leisure_.LeisureCommand(index); };
  };

  int index = Leisure::FirstActivityLabel;
  // Rows start at y 105 and sit 315 twips apart, so the sixth is at 1680 and the game row at 2205
  // lies below them.
  for (const LeisureActivity& activity : LeisureActivities()) {
    auto* row =
        AddCommandLabel(index, FromTable(activity.caption),
                        TwipRect(105, 105 + 315 * (index - Leisure::FirstActivityLabel), 3990, 285),
                        command(index), Green, FromTable(activity.toolTip));
    AlignAsRow(row);
    lblMenu_[static_cast<std::size_t>(index)] = row;
    ++index;
  }
  lblMenu_[Leisure::GuessGameLabel] =
      AddCommandLabel(Leisure::GuessGameLabel, QStringLiteral("Сыграть в \"Угадай число\""),
                      TwipRect(105, 2205, 3990, 285), command(Leisure::GuessGameLabel), Green,
                      QStringLiteral("Испытать удачу за 10 тугриков"));
  AlignAsRow(lblMenu_[Leisure::GuessGameLabel]);
  lblMenu_[Leisure::CloseLabel] = AddCommandLabel(
      Leisure::CloseLabel, QStringLiteral("Вернуться"), TwipRect(105, 2730, 1680, 285),
      command(Leisure::CloseLabel), Green, QStringLiteral("Закрыть окно"));

  // Leisure only asks for the close; the window closes itself.
  leisure_.SetCloseHandler([this] { close(); });
  leisure_.SetOpenGuessGame([this] { PlayGuessGame(); });
}

CommandLabel* frmJoke::lblMenu(int index) const {
  return LabelAt(lblMenu_, index);
}

void frmJoke::PlayGuessGame() {
  // A stack object parented to this window: exec blocks until it closes, and the object is
  // destroyed on return. When Open refuses, nothing is shown.
  frmUG game(session_, this);
  if (game.Open()) {
    game.exec();
  }
}

}  // namespace ormbel::ui
