// Linked into every Qt test: a broken script of the scripted platform fails the Qt test
// function that runs it.
#include <QtTest>
#include <string>

#include "support/scripted_platform.h"

namespace {

void ReportThroughQtTest(const std::string& message) {
  QTest::qFail(message.c_str(), __FILE__, __LINE__);
}

const bool installed = [] {
  ormbel::testing::SetScriptFailureReporter(&ReportThroughQtTest);
  return true;
}();

}  // namespace
