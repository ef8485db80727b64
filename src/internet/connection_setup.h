#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "core/game.h"
#include "core/item_list.h"

namespace ormbel {

// The rules of the connection window (frmConnection): buying a modem or a network card,
// joining a dial-up or leased-line tariff, and going online. Every opening starts afresh.
class ConnectionSetup {
 public:
  // The indexes of the window's command labels; there is no label 4.
  static constexpr int DialUpLabel = 0;
  static constexpr int LeasedLineLabel = 1;
  static constexpr int ModemLabel = 2;
  static constexpr int NetworkCardLabel = 3;
  static constexpr int ConnectLabel = 5;
  static constexpr int BuyOrJoinLabel = 6;
  static constexpr int CloseLabel = 7;

  static constexpr double NetworkCardPrice = 80;

  explicit ConnectionSetup(Game& game);
  ConnectionSetup(const ConnectionSetup&) = delete;
  ConnectionSetup& operator=(const ConnectionSetup&) = delete;

  // The release of lblMenu(i), whatever the button.
  void ConnectionCommand(int labelIndex);

  // A click on a row of lst (or a row selected from code); -1 selects none.
  void SelectRow(int row);

  // Called by "Вернуться"; the window closes itself.
  void SetCloseHandler(std::function<void()> onClose) { onClose_ = std::move(onClose); }
  // Called once a connection succeeded: the window closes and the browser opens after it.
  // Nothing of this window runs after the call.
  void SetOnlineHandler(std::function<void()> onOnline) { onOnline_ = std::move(onOnline); }

  const ItemList& List() const { return lst_; }
  // The hidden price list: row for row beside lst, the price as text, the fee as number.
  const ItemList& CostList() const { return lstCost_; }
  const std::string& ConnectionListMode() const { return lst_.Tag; }

  const std::string& Label3Caption() const { return label3_; }  // the speed
  const std::string& Label2Caption() const { return label2_; }  // the price
  const std::string& Label1Caption() const { return label1_; }  // the fee
  bool Label1Visible() const { return label1Visible_; }

  double SelectedSpeed() const { return selectedSpeed_; }
  double SelectedPrice() const { return selectedPrice_; }
  std::int16_t SelectedFee() const { return selectedFee_; }

 private:
  void ResetFigureLabels(int labelIndex);
  void FillConnectionList(int labelIndex);
  void ShowSelectedOffer();
  void BuyOrJoin();
  void JoinTariff(const std::string& rowText);
  void BuyModem(const std::string& rowText);
  void BuyNetworkCard();
  void GoOnline();
  void Notice(const std::string& text);

  Game& game_;
  ItemList lst_;
  ItemList lstCost_;
  std::string label3_ = "Скорость: 0";
  std::string label2_ = "Тариф: 0";
  std::string label1_ = "Подключ.: 0";
  bool label1Visible_ = true;
  double selectedSpeed_ = 0;
  double selectedPrice_ = 0;
  std::int16_t selectedFee_ = 0;
  std::function<void()> onClose_;
  std::function<void()> onOnline_;
};

}  // namespace ormbel
