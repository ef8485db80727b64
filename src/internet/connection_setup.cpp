/*
 * Runs the connection window: each click on a command label first resets the shown figures, then
 * fills a list, buys a network card, applies the selected row, connects or closes. Lists come in
 * pairs: lst_ holds the offer names and speeds, the hidden lstCost_ the prices and fees, filled
 * row for row, and lst_.Tag records which offer table is shown. Selecting a row copies its figures
 * into the selected fields, which BuyOrJoin later applies to GameState, so a selection must come
 * before a purchase. GoOnline only tests the state and calls onOnline_ when the connection
 * succeeds.
 */
#include "internet/connection_setup.h"

#include <span>

#include "core/number_format.h"
#include "core/timing.h"
#include "internet/connection_offers.h"

namespace ormbel {

ConnectionSetup::ConnectionSetup(Game& game) : game_(game) {}

void ConnectionSetup::ConnectionCommand(int labelIndex) {
  ResetFigureLabels(labelIndex);
  switch (labelIndex) {
    case DialUpLabel:
    case LeasedLineLabel:
    case ModemLabel:
      FillConnectionList(labelIndex);
      break;
    case NetworkCardLabel:
      BuyNetworkCard();
      break;
    case ConnectLabel:
      GoOnline();
      break;
    case BuyOrJoinLabel:
      BuyOrJoin();
      break;
    case CloseLabel:
      if (onClose_) {
        onClose_();
      }
      break;
    default:
      break;
  }
}

// The figures go back to zero before the command's own tests, even when it then refuses;
// the list, its selection and the selected figures stay.
void ConnectionSetup::ResetFigureLabels(int labelIndex) {
  // These three commands leave the figure labels as they are.
  if (labelIndex == NetworkCardLabel || labelIndex == BuyOrJoinLabel || labelIndex == CloseLabel) {
    return;
  }
  label3_ = "Скорость: 0";
  label2_ = "Тариф: 0";
  label1_ = "Подключ.: 0";
  if (labelIndex == DialUpLabel || labelIndex == LeasedLineLabel) {
    label1Visible_ = true;
    label2_ = "Тариф: 0";
  } else if (labelIndex == ModemLabel) {
    label1Visible_ = false;  // a modem has no fee
    label2_ = "Цена: 0";
  }
}

void ConnectionSetup::FillConnectionList(int labelIndex) {
  const GameState& state = game_.state;
  std::span<const ConnectionOffer> offers;
  const char* mode = "";
  if (labelIndex == DialUpLabel) {
    if (state.ModemName == NoItem) {
      // A refusal returns before the lists are cleared, so the list shown before stays.
      Notice("Купите сначала модем!!");
      return;
    }
    offers = DialUpTariffs;
    mode = DialUpMode;
  } else if (labelIndex == LeasedLineLabel) {
    if (state.NetCardName == NoItem) {
      Notice("Купите сначала сетевую карту!!");
      return;
    }
    offers = LeasedLineTariffs;
    mode = LeasedLineMode;
  } else {
    // The modem list needs nothing bought first.
    offers = Modems;
    mode = ModemMode;
  }

  // No row is highlighted afterwards: the figures wait for the player's choice.
  lst_.Clear();
  for (const ConnectionOffer& offer : offers) {
    lst_.AddItem(offer.name, offer.speed);
  }
  lstCost_.Clear();
  // Both lists hold the same offers in the same order, so row i of lstCost_ prices row i of lst_.
  for (const ConnectionOffer& offer : offers) {
    lstCost_.AddItem(offer.price, offer.fee);
  }
  lst_.Tag = mode;
}

void ConnectionSetup::SelectRow(int row) {
  lst_.SetListIndex(row);
  // When no row ends up selected, the figures are left as they were.
  if (lst_.Selected() != nullptr) {
    ShowSelectedOffer();
  }
}

void ConnectionSetup::ShowSelectedOffer() {
  const auto index = static_cast<std::size_t>(lst_.ListIndex());
  // Example: row 3 of the leased list gives speed 8, price "5" and fee 150, shown as speed 8, a
  // tariff of 5 per megabyte and a 150 fee.
  const double speed = lst_.Rows().at(index).itemData;
  const ItemRow& cost = lstCost_.Rows().at(index);
  const std::string& mode = lst_.Tag;
  if (mode == DialUpMode || mode == LeasedLineMode) {
    label3_ = "Скорость: " + FormatNumber(speed);
    label2_ = "Тариф: " + cost.text + (mode == DialUpMode ? " т./час" : " т./МБ");
    label1_ = "Подключ. " + FormatNumber(cost.itemData) + " т.";
    selectedFee_ = static_cast<std::int16_t>(cost.itemData);
    selectedPrice_ = ParseNumber(cost.text);
    selectedSpeed_ = speed;
  } else if (mode == ModemMode) {
    label2_ = "Цена: " + cost.text + " т.";
    label3_ = "Скорость: " + FormatNumber(speed);
    selectedSpeed_ = speed;
    selectedPrice_ = ParseNumber(cost.text);
  }
}

// "Купить / Подключить" acts on the highlighted row with the figures its selection stored.
void ConnectionSetup::BuyOrJoin() {
  const ItemRow* row = lst_.Selected();
  if (row == nullptr || row->text.empty() || lst_.Tag.empty()) {
    return;
  }
  const std::string rowText = row->text;
  // The Tag "0", "1" or "2" parses to the mode: 0 and 1 are tariffs, 2 is a modem.
  const int mode = static_cast<int>(ParseNumber(lst_.Tag));
  if (mode == 0 || mode == 1) {
    JoinTariff(rowText);
  } else if (mode == 2) {
    BuyModem(rowText);
  }
}

void ConnectionSetup::JoinTariff(const std::string& rowText) {
  GameState& state = game_.state;
  // A tariff without a fee is never refused, whatever the money.
  if (state.Money < selectedFee_ && selectedFee_ != 0) {
    // Example: with 120 money a fee of 150 is refused; 150 against a fee of 150 passes.
    Notice("Вы не можете подключиться - не хватает денег!");
    return;
  }
  // The tariff before is replaced without refund; joining the same one pays again.
  state.Money -= selectedFee_;
  // ConnectionKind 0 marks dial-up and 1 a leased line; the browser and GoOnline test it for
  // dial-up.
  state.ConnectionKind = static_cast<std::int16_t>(ParseNumber(lst_.Tag));
  state.ConnectFee = selectedFee_;
  state.TariffPrice = selectedPrice_;
  state.TariffSpeed = selectedSpeed_;
  state.TariffName = rowText;
  game_.RefreshStatus();
}

void ConnectionSetup::BuyModem(const std::string& rowText) {
  GameState& state = game_.state;
  // Money equal to the price is enough and leaves 0.
  if (state.Money < selectedPrice_) {
    Notice("Не хватает денег для того, чтобы купить модем!");
    return;
  }
  // A modem owned is simply replaced, and paid for again.
  state.Money -= selectedPrice_;
  state.ModemName = rowText;
  state.ModemSpeed = selectedSpeed_;
  game_.RefreshStatus();
}

void ConnectionSetup::BuyNetworkCard() {
  GameState& state = game_.state;
  if (state.NetCardName == "есть") {
    Notice("У Вас уже есть сетевая карта!");
    return;
  }
  // Only a return of 0 from the Yes/No question goes on to the purchase.
  if (game_.ShowMessage(
          "Вы хотите приобрести сетевую карту за " + FormatNumber(NetworkCardPrice) + " тугриков?",
          ButtonsYesNo, "Подтверждение") != 0) {
    return;
  }
  // The one purchase without a money test: the status ends the game on ruin.
  state.NetCardName = "есть";
  // Marking the card bought is what lets FillConnectionList show the leased lines, which test
  // NetCardName against NoItem.
  state.Money -= NetworkCardPrice;
  game_.RefreshStatus();
}

void ConnectionSetup::GoOnline() {
  const GameState& state = game_.state;
  // The tests run in this order and stop at the first that fails: tariff, software, money for one
  // price, then the modem's wait on dial-up.
  if (state.TariffName == NoTariff) {
    Notice("Сначала присоединитесь к одному из тарифов!");
    return;
  }
  if (state.BrowserName == NoItem || state.OsName == NoItem) {
    Notice("Чтобы подключиться к Интернету, нужно установить систему и Web-браузер!");
    return;
  }
  if (state.Money < state.TariffPrice) {
    Notice("У Вас слишком мало денег!");
    return;
  }
  // A false from ShowWait ends the attempt without a notice.
  if (state.ConnectionKind == 0 &&
      !game_.ShowWait("Подождите, пока модем подключается к провайдеру.",
                      timing::DialUpConnectWaitMs, "Идет подключение...")) {
    return;
  }
  const bool dialUp = state.ConnectionKind == 0;
  // Draws 1, 5 and 7 fail with a message worded for the connection kind; any other draw connects.
  switch (game_.RandomInt(8)) {
    case 1:
      Notice(dialUp ? "Не удалось дозвониться: телефон занят." : "Ошибка при отсылке запроса.");
      return;
    case 5:
      Notice(dialUp ? "Произошла ошибка связи." : "Провайдер не отвечает. Возможно, ошибка связи.");
      return;
    case 7:
      Notice(dialUp ? "Идут профилактические работы, перезвоните позже..."
                    : "Неопознанная ошибка.");
      return;
    default:
      break;
  }
  // Connecting charges nothing; the browser opens once this window has closed.
  if (onOnline_) {
    onOnline_();
  }
}

void ConnectionSetup::Notice(const std::string& text) {
  game_.ShowMessage(text, ButtonsClose, "Сообщение");
}

}  // namespace ormbel
