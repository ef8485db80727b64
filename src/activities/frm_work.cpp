/*
 * Builds the job window: "Уволиться" at label 5, the six job rows at labels 10 to 15 from the job
 * table, "Вернуться" at label 7, and an experience label. Every release goes to the Jobs rules
 * object with its label index.
 */
#include "activities/frm_work.h"

#include <QLabel>

#include "activities/activity_tables.h"
#include "activities/activity_widgets.h"
#include "core/command_label.h"

namespace ormbel::ui {

frmWork::frmWork(Session& session, QWidget* parent)
    : ChildDialog(QStringLiteral("Работа"), 4200, 3015, parent), jobs_(session.game) {
  const auto command = [this](int index) { return [this, index] { jobs_.WorkCommand(index); }; };

  lblMenu_[Jobs::QuitLabel] =
      AddCommandLabel(Jobs::QuitLabel, QStringLiteral("Уволиться"), TwipRect(105, 105, 3990, 285),
                      command(Jobs::QuitLabel), Green, QStringLiteral("Уволиться с работы"));
  int index = Jobs::FirstJobLabel;
  for (const JobOffer& job : JobOffers()) {
    // Job rows start at y 525, below the quit row, and sit 315 twips apart, so the sixth is at
    // 2100.
    auto* row = AddCommandLabel(index, FromTable(job.caption),
                                TwipRect(105, 525 + 315 * (index - Jobs::FirstJobLabel), 3990, 285),
                                command(index), Green, FromTable(job.toolTip));
    AlignAsRow(row);
    lblMenu_[static_cast<std::size_t>(index)] = row;
    ++index;
  }
  lblMenu_[Jobs::CloseLabel] =
      AddCommandLabel(Jobs::CloseLabel, QStringLiteral("Вернуться"), TwipRect(105, 2625, 1575, 285),
                      command(Jobs::CloseLabel), Green, QStringLiteral("Закрыть окно"));

  label2_ = YellowLabel(this, "Label2", QString::fromUtf8(Jobs::ExperienceCaption), 14.25, true,
                        QStringLiteral("Текущий опыт работы"));
  // The right edge sits at 4095 twips, whatever width the caption gives the label.
  label2_->move(Px(4095) - label2_->width(), Px(2595));

  // Jobs only calls the handler; the window closes itself.
  jobs_.SetCloseHandler([this] { close(); });
}

CommandLabel* frmWork::lblMenu(int index) const {
  return LabelAt(lblMenu_, index);
}

}  // namespace ormbel::ui
