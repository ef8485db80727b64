#pragma once

#include <memory>

#include "core/child_dialog.h"
#include "core/session.h"
#include "internet/browser.h"

class QComboBox;
class QFrame;
class QLabel;

namespace ormbel::ui {

class BrowserPages;
class CommandLabel;

// The browser window: the meters, "Отключиться" and the site chooser with ">>" in the top
// panel, the eight pages below it, at most one of them shown.
class frmBrowser : public ChildDialog {
  Q_OBJECT

 public:
  // Every opening builds the window afresh, which starts its timers.
  explicit frmBrowser(Session& session, QWidget* parent = nullptr);
  ~frmBrowser() override;

  CommandLabel* lblMenu(int index) const;
  QLabel* Label2() const { return label2_; }
  QLabel* Label3() const { return label3_; }
  QLabel* Label8() const { return label8_; }
  QLabel* lblMoney() const { return lblMoney_; }
  QComboBox* lstSites() const { return lstSites_; }
  QFrame* Shape1() const { return shape1_; }
  QFrame* Shape2() const { return shape2_; }
  QWidget* pic(int index) const;
  const BrowserPages& Pages() const { return *pages_; }
  Browser& Rules() { return browser_; }

 private:
  void Render() override;
  void Closing() override;
  // A click on a page's link or forum offer.
  void LinkClicked(int labelNumber);

  Session& session_;
  Browser browser_;
  std::unique_ptr<BrowserPages> pages_;
  QFrame* shape1_ = nullptr;
  QFrame* shape2_ = nullptr;
  QLabel* label2_ = nullptr;
  QLabel* label3_ = nullptr;
  QLabel* label8_ = nullptr;
  QLabel* lblMoney_ = nullptr;
  QComboBox* lstSites_ = nullptr;
  CommandLabel* openSite_ = nullptr;
  CommandLabel* goOffline_ = nullptr;
};

}  // namespace ormbel::ui
