#include "internet/downloads.h"

#include <algorithm>
#include <utility>

namespace ormbel {

const BaseDownloadLink* FindBaseDownloadLink(int labelNumber) {
  const auto it = std::find_if(
      BaseDownloadLinks.begin(), BaseDownloadLinks.end(),
      [labelNumber](const BaseDownloadLink& link) { return link.label == labelNumber; });
  return it == BaseDownloadLinks.end() ? nullptr : &*it;
}

void DownloadBases(Game& game, int labelNumber, AddTrafficFn addTraffic) {
  if (const BaseDownloadLink* link = FindBaseDownloadLink(labelNumber)) {
    DownloadBases(game, *link, std::move(addTraffic));
  }
}

void DownloadBases(Game& game, const BaseDownloadLink& link, AddTrafficFn addTraffic) {
  // Our own copy of the callback is called: the browser that handed it over may be gone
  // by the time the call returns.
  if (addTraffic) {
    addTraffic(link.megabytes);
  }
  // The state is read only from here on: AddTraffic and the timers during the wait change
  // it.
  if (!game.ShowWait("Идет закачка файла...", link.WaitMs(game.state.ConnectionKind),
                     "Подождите...")) {
    return;
  }
  switch (game.RandomInt(8)) {
    case 2:
      game.ShowMessage("Ошибка при закачке.", ButtonsClose, "Ошибка");
      return;
    case 7:
      game.ShowMessage("Закаченный файл поврежден.", ButtonsClose, "Ошибка");
      return;
    default:
      break;
  }
  const auto products = link.Products();
  if (std::find(products.begin(), products.end(), game.state.AntivirusName) != products.end()) {
    game.state.AntivirusDays = 0;
  }
  game.RefreshStatus();
}

}  // namespace ormbel
