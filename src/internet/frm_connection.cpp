/*
 * Builds the connection window over a ConnectionSetup rules object and mirrors that object's state
 * into its widgets. The constructor places the frame, the visible offer list, the hidden cost
 * list, three figure labels and seven command labels. Each command label calls ConnectionCommand
 * with its own index, and row choices in lst go to SelectRow. Render rebuilds the lists only when
 * RenderItemList reports a change, then refreshes the three figures and whether the fee label
 * shows.
 */
#include "internet/frm_connection.h"

#include <QLabel>
#include <QListWidget>

#include "core/command_label.h"
#include "core/item_list_box.h"
#include "core/list_widgets.h"

namespace ormbel::ui {

namespace {

// A command label of the left column, 1905 x 285 twips at (105, top).
QRect ColumnPlace(double top) {
  // Every left-column label shares this size, and only its top differs. Within each group the tops
  // step by 315 twips: 105 and 420, 945 and 1260, 2835 and 3150.
  return TwipRect(105, top, 1905, 285);
}

// A figure label below the list, at (2205, top).
QLabel* FigureLabel(QWidget* parent, const char* name, const std::string& text, double top,
                    const QString& toolTip) {
  QLabel* label = YellowLabel(parent, name, Text(text), 11.25, false, toolTip);
  label->move(Px(2205), Px(top));
  return label;
}

}  // namespace

frmConnection::frmConnection(Session& session, QWidget* parent)
    : ChildDialog(QStringLiteral("Установка соединения"), 5910, 3540, parent),
      setup_(session.game) {
  auto* frame = DottedFrame(this, TwipRect(2100, 105, 3690, 3330));
  frame->setObjectName(QStringLiteral("Shape2"));

  lst_ = new ItemListBox(this);
  lst_->setGeometry(TwipRect(2205, 210, 3480, 2130));
  // Holds the prices and fees row for row beside lst; the player never sees it.
  lstCost_ = new QListWidget(this);
  lstCost_->setObjectName(QStringLiteral("lstCost"));
  lstCost_->setGeometry(TwipRect(2205, 210, 480, 255));
  lstCost_->hide();

  label3_ = FigureLabel(this, "Label3", setup_.Label3Caption(), 2415,
                        QStringLiteral("Скорость соединения"));
  label2_ =
      FigureLabel(this, "Label2", setup_.Label2Caption(), 2730, QStringLiteral("Цена за единицу"));
  label1_ = FigureLabel(this, "Label1", setup_.Label1Caption(), 3045,
                        QStringLiteral("Цена за подключение к тарифу"));

  struct Place {
    int index;
    const char* caption;
    QRect geometry;
    quint32 fore;
    const char* toolTip;
  };
  // Index 4 has no entry, so lblMenu_[4] keeps the null from the array's value-initialisation.
  const Place places[] = {
      {ConnectionSetup::DialUpLabel, "Модемное", ColumnPlace(105), Green,
       "Выбрать модемное соединение"},
      {ConnectionSetup::LeasedLineLabel, "Выдел. линия", ColumnPlace(420), Green,
       "Выбрать выделенную линию"},
      {ConnectionSetup::ModemLabel, "Модем", ColumnPlace(945), Green, "Купить модем"},
      {ConnectionSetup::NetworkCardLabel, "Сетевуха", ColumnPlace(1260), Green,
       "Купить сетевую карту"},
      {ConnectionSetup::ConnectLabel, "Подключиться!", ColumnPlace(2835), ActionFore,
       "Подключиться к Интернету!"},
      // Narrower and twice as high, so that its caption wraps onto two lines.
      {ConnectionSetup::BuyOrJoinLabel, "Купить / Подключить", TwipRect(4140, 2580, 1545, 570),
       ActionFore, "Купить фичу"},
      {ConnectionSetup::CloseLabel, "Вернуться", ColumnPlace(3150), Green, "Закрыть окно"},
  };
  for (const Place& place : places) {
    const int index = place.index;
    // Each place's index is also its slot in lblMenu_, which lblMenu reads back; every index must
    // stay below LabelCount, 8.
    lblMenu_[static_cast<std::size_t>(index)] = AddCommandLabel(
        index, QString::fromUtf8(place.caption), place.geometry,
        [this, index] { setup_.ConnectionCommand(index); }, place.fore,
        QString::fromUtf8(place.toolTip));
  }
  // This must come after the loop: before it, lblMenu(6) is still null.
  lblMenu(ConnectionSetup::BuyOrJoinLabel)->setWordWrap(true);

  OnRowChosen(lst_, [this](int row) { setup_.SelectRow(row); });
  setup_.SetCloseHandler([this] { close(); });
  // CloseAndLeadOn closes this window and opens the browser after it.
  setup_.SetOnlineHandler([this] { CloseAndLeadOn(ChildWindow::Browser); });
  Render();
}

void frmConnection::Render() {
  // A true result means lst was redrawn from the rules' list. Only then is the hidden cost list
  // rebuilt, so its rows stay aligned with lst's and each row keeps its fee in Qt::UserRole.
  if (RenderItemList(lst_, setup_.List(), shownRevision_)) {
    lstCost_->clear();
    for (const ItemRow& row : setup_.CostList().Rows()) {
      auto* item = new QListWidgetItem(Text(row.text), lstCost_);
      item->setData(Qt::UserRole, row.itemData);
    }
  }
  SetFigureText(label3_, setup_.Label3Caption());
  SetFigureText(label2_, setup_.Label2Caption());
  SetFigureText(label1_, setup_.Label1Caption());
  label1_->setVisible(setup_.Label1Visible());
}

}  // namespace ormbel::ui
