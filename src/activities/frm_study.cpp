/*
 * Builds the education window: one left-aligned row per course at labels 2 to 6, plus "Вернуться"
 * at label 0. Each release is passed to the Education rules object with its label index, which
 * TakeCourse maps back to the course row.
 */
#include "activities/frm_study.h"

#include "activities/activity_tables.h"
#include "activities/activity_widgets.h"
#include "core/command_label.h"

namespace ormbel::ui {

frmStudy::frmStudy(Session& session, QWidget* parent)
    : ChildDialog(QStringLiteral("Обучение"), 3300, 2280, parent), education_(session.game) {
  const auto command = [this](int index) {
    return [this, index] { education_.StudyCommand(index); };
  };

  // Starting at label 2 makes the label index the one TakeCourse expects. Row positions go 105,
  // 420 and so on up to 1365 for the fifth course.
  int index = Education::FirstCourseLabel;
  for (const Course& course : Courses()) {
    auto* row =
        AddCommandLabel(index, FromTable(course.caption),
                        TwipRect(105, 105 + 315 * (index - Education::FirstCourseLabel), 3090, 285),
                        command(index), Green, FromTable(course.toolTip));
    AlignAsRow(row);
    lblMenu_[static_cast<std::size_t>(index)] = row;
    ++index;
  }
  lblMenu_[Education::CloseLabel] = AddCommandLabel(
      Education::CloseLabel, QStringLiteral("Вернуться"), TwipRect(105, 1890, 1575, 285),
      command(Education::CloseLabel), Green, QStringLiteral("Закрыть окно"));

  // Education only calls the handler; closing is done by the window.
  education_.SetCloseHandler([this] { close(); });
}

CommandLabel* frmStudy::lblMenu(int index) const {
  return LabelAt(lblMenu_, index);
}

}  // namespace ormbel::ui
