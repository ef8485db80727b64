/*
 * Plays the platform from a script. Each dialog or draw first records what the game showed, then
 * pops the front step of its own queue, runs that step's optional during callback while the dialog
 * counts as open, and returns the scripted value. Unscripted or out-of-range requests go through
 * the replaceable failure reporter. The destructor reports steps left unused, so a test fails both
 * when the game asks for more than was scripted and when it asks for less.
 */
#include "support/scripted_platform.h"

#include <gtest/gtest.h>

#include <string>

#include "core/dialogs.h"

namespace ormbel::testing {

namespace {

void ReportThroughGoogleTest(const std::string& message) {
  ADD_FAILURE() << message;
}

// SetScriptFailureReporter replaces this pointer; the Qt test support does so while its statics
// are initialised.
ScriptFailureReporter reporter = &ReportThroughGoogleTest;

}  // namespace

void SetScriptFailureReporter(ScriptFailureReporter newReporter) {
  reporter = newReporter;
}

void ReportScriptFailure(const std::string& message) {
  reporter(message);
}

// Firing a stopped timer is reported, and its tick is skipped.
void ScriptedTimer::Fire() {
  if (!running_) {
    ReportScriptFailure("a stopped timer was fired");
    return;
  }
  onTick_();
}

ScriptedPlatform::~ScriptedPlatform() {
  if (!ScriptUsedUp()) {
    ReportScriptFailure(
        "the test scripted steps that never happened: " + std::to_string(answers_.size()) +
        " answers, " + std::to_string(waitSteps_.size()) + " waits, " +
        std::to_string(draws_.size()) + " draws");
  }
}

ScriptedPlatform& ScriptedPlatform::Answer(int answer, std::function<void()> during) {
  answers_.push_back({answer, std::move(during)});
  return *this;
}

ScriptedPlatform& ScriptedPlatform::WaitRunsFull(std::function<void()> during) {
  // Value 1 marks a wait that runs full and 0 a cancelled one; ShowWait returns true only for 1.
  waitSteps_.push_back({1, std::move(during)});
  return *this;
}

ScriptedPlatform& ScriptedPlatform::WaitCancelled(std::function<void()> during) {
  waitSteps_.push_back({0, std::move(during)});
  return *this;
}

ScriptedPlatform& ScriptedPlatform::Draw(int value) {
  draws_.push_back(value);
  return *this;
}

ScriptedPlatform& ScriptedPlatform::Draws(std::initializer_list<int> values) {
  for (int value : values) {
    Draw(value);
  }
  return *this;
}

int ScriptedPlatform::ShowMessage(const std::string& text, ButtonSet buttons,
                                  const std::string& caption) {
  messages.push_back({text, buttons, caption});
  // A notice with no answers left is answered 0 quietly. A two-button message with nothing queued
  // is reported and then answered 1.
  if (answers_.empty()) {
    if (!ButtonsFor(buttons).secondVisible) {
      return 0;
    }
    ReportScriptFailure("unscripted question: " + text);
    return 1;
  }
  Step step = std::move(answers_.front());
  answers_.pop_front();
  // The step is popped before its callback runs, so a dialog the callback opens takes the next
  // step.
  if (step.during) {
    step.during();
  }
  return step.value;
}

bool ScriptedPlatform::ShowWait(const std::string& text, double durationMs,
                                const std::string& caption) {
  waits.push_back({text, durationMs, caption});
  if (waitSteps_.empty()) {
    ReportScriptFailure("unscripted wait: " + text);
    return false;
  }
  Step step = std::move(waitSteps_.front());
  waitSteps_.pop_front();
  if (step.during) {
    step.during();
  }
  return step.value == 1;
}

int ScriptedPlatform::RandomInt(int n) {
  drawRanges.push_back(n);
  if (draws_.empty()) {
    ReportScriptFailure("unscripted draw of 1.." + std::to_string(n));
    // After an unscripted draw is reported, 1 is returned so the game can go on. A scripted value
    // outside 1..n is reported but still returned.
    return 1;
  }
  const int value = draws_.front();
  draws_.pop_front();
  if (value < 1 || value > n) {
    ReportScriptFailure("scripted draw " + std::to_string(value) + " out of 1.." +
                        std::to_string(n));
  }
  return value;
}

std::unique_ptr<Timer> ScriptedPlatform::CreateTimer(int intervalMs, std::function<void()> onTick) {
  return std::make_unique<ScriptedTimer>(intervalMs, std::move(onTick));
}

void ScriptedPlatform::EndGame() {
  ++endings;
  // endings is counted before the throw. Tests catch GameEnded where the real game would stop.
  throw GameEnded();
}

std::vector<std::string> ScriptedPlatform::MessageTexts() const {
  std::vector<std::string> texts;
  for (const ShownMessage& message : messages) {
    texts.push_back(message.text);
  }
  return texts;
}

void ScriptedPlatform::ClearShown() {
  messages.clear();
  waits.clear();
  drawRanges.clear();
}

bool ScriptedPlatform::ScriptUsedUp() const {
  return answers_.empty() && waitSteps_.empty() && draws_.empty();
}

}  // namespace ormbel::testing
