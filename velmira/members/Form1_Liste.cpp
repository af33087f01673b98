// The main window's member list: its columns, the four searches, the column
// sort, the photo preview, the pop-up menu and the spreadsheet export.
#include "Form1.h"

#include "Araclar.h"
#include "Servis.h"
#include "Simgeler.h"
#include "UyeListesi.h"
#include "cekirdek/Veritabani.h"
#include "webcam.h"

#include <QDir>
#include <QFile>
#include <QHeaderView>
#include <QLineEdit>
#include <QMenu>
#include <QMouseEvent>
#include <QPushButton>
#include <QTreeWidget>

#include <xlsxwriter.h>

namespace {

// Columns (0-based) shown right-aligned: dates, balance, age.
bool sagaYasli(int c) {
    return c == 7 || c == 8 || c == 12 || c == 13;
}

// The header click's sort kind by 1-based column; -1 where a click does nothing.
int siralamaTuru(int sutun) {
    switch (sutun) {
    case 1:
    case 14:
        return SayiSirasi;
    case 2:
    case 10:
    case 11:
    case 12:
        return MetinSirasi;
    case 8:
    case 9:
        return TarihSirasi;
    default:
        return -1;
    }
}

// A member row. It keeps its texts in one list and its colour, icon and
// alignments follow from the balance state and the column, so a row stores
// little besides its texts and its key: with tens of thousands of members,
// per-cell values would be most of the work of filling and emptying the list.
class UyeSatiri : public QTreeWidgetItem {
  public:
    UyeSatiri(QStringList metinler, UyeListesi::Bakiye bakiye)
        : QTreeWidgetItem(QTreeWidgetItem::UserType), metinler_(std::move(metinler)), bakiye_(bakiye) {}

    QVariant data(int sutun, int rol) const override {
        switch (rol) {
        case Qt::DisplayRole:
        case Qt::EditRole:
            if (sutun >= 0 && sutun < metinler_.size())
                return metinler_.at(sutun);
            break;
        case Qt::ForegroundRole:
            if (const QBrush *b = renk())
                return *b;
            break;
        case Qt::DecorationRole:
            if (sutun == 0 && bakiye_ != UyeListesi::Bakiye::Yok)
                return simge();
            break;
        case Qt::TextAlignmentRole:
            return int((sagaYasli(sutun) ? Qt::AlignRight : Qt::AlignLeft) | Qt::AlignVCenter);
        default:
            break;
        }
        return QTreeWidgetItem::data(sutun, rol);
    }

    void setData(int sutun, int rol, const QVariant &deger) override {
        if ((rol == Qt::DisplayRole || rol == Qt::EditRole) && sutun >= 0 && sutun < metinler_.size()) {
            metinler_[sutun] = deger.toString();
            emitDataChanged();
            return;
        }
        QTreeWidgetItem::setData(sutun, rol, deger);
    }

  private:
    const QBrush *renk() const {
        static const QBrush borclu(QColor(255, 0, 0)), alacakli(QColor(0, 0, 192)), temiz(QColor(0, 192, 0));
        switch (bakiye_) {
        case UyeListesi::Bakiye::Borclu:
            return &borclu;
        case UyeListesi::Bakiye::Alacakli:
            return &alacakli;
        case UyeListesi::Bakiye::Temiz:
            return &temiz;
        case UyeListesi::Bakiye::Yok:
            break;
        }
        return nullptr;
    }
    QIcon simge() const {
        // ImageList1: debtor, creditor, clean.
        static const QIcon borclu = Simgeler::Borclu(), alacakli = Simgeler::Alacakli(),
                           temiz = Simgeler::Temiz();
        return bakiye_ == UyeListesi::Bakiye::Borclu     ? borclu
               : bakiye_ == UyeListesi::Bakiye::Alacakli ? alacakli
                                                         : temiz;
    }

    QStringList metinler_;
    UyeListesi::Bakiye bakiye_;
};

} // namespace

void Form1::ListeyiKur() {
    ListView1 = new QTreeWidget(centralWidget());
    ListView1->setObjectName(QStringLiteral("ListView1"));
    ListView1->setColumnCount(14);
    ListView1->setHeaderLabels(UyeListesi::Basliklar());
    for (int c = 0; c < 14; ++c) {
        ListView1->headerItem()->setTextAlignment(c, (sagaYasli(c) ? Qt::AlignRight : Qt::AlignLeft) |
                                                         Qt::AlignVCenter);
        ListView1->setColumnWidth(c, 169); // 2540 twips
    }
    ListView1->setRootIsDecorated(false);
    ListView1->setUniformRowHeights(true);
    ListView1->setSortingEnabled(false);
    ListView1->setAllColumnsShowFocus(true);
    ListView1->setSelectionMode(QAbstractItemView::SingleSelection);
    ListView1->setSelectionBehavior(QAbstractItemView::SelectRows);
    ListView1->setEditTriggers(QAbstractItemView::NoEditTriggers);
    ListView1->setIconSize(QSize(16, 16));
    ListView1->header()->setSectionsMovable(false);
    ListView1->header()->setSectionsClickable(true);
    ListView1->header()->setStretchLastSection(false);

    connect(ListView1->header(), &QHeaderView::sectionClicked, this, [this](int bolum) {
        const int tur = siralamaTuru(bolum + 1);
        if (tur >= 0)
            SutunaGoreSirala(ListView1, bolum + 1, tur);
    });
    connect(ListView1, &QTreeWidget::itemDoubleClicked, this, [this] { Button7->click(); });
    connect(ListView1, &QTreeWidget::currentItemChanged, this, [this](QTreeWidgetItem *satir) {
        if (satir)
            FotografGoster(satir);
    });
    ListView1->viewport()->installEventFilter(this);
    ListView1->installEventFilter(this);
}

bool Form1::eventFilter(QObject *nesne, QEvent *olay) {
    if (nesne == ListView1->viewport() && olay->type() == QEvent::MouseButtonPress) {
        auto *m = static_cast<QMouseEvent *>(olay);
        // A disabled list (a user without the member-card right) takes no
        // press at all; its filter still sees them.
        if (!ListView1->isEnabled())
            return true;
        if (m->button() == Qt::RightButton) {
            AcilirMenuGoster(m->position().toPoint());
            return true; // a right press never changes the selection by itself
        }
    } else if (nesne == ListView1 && (olay->type() == QEvent::Resize || olay->type() == QEvent::Move)) {
        Yerlesim();
    } else if (nesne == Text1 && (olay->type() == QEvent::FocusIn || olay->type() == QEvent::FocusOut)) {
        // Yellow while it has the focus.
        Text1->setStyleSheet(olay->type() == QEvent::FocusIn
                                 ? QStringLiteral("QLineEdit { background: #ffff00; }")
                                 : QString());
    }
    return QMainWindow::eventFilter(nesne, olay);
}

void Form1::AcilirMenuGoster(const QPoint &konum) {
    QTreeWidgetItem *satir = ListView1->itemAt(konum);
    if (!satir)
        return;
    ListView1->setCurrentItem(satir);
    ListView1->scrollToItem(satir);
    uyeislemleri->popup(ListView1->viewport()->mapToGlobal(konum));
}

void Form1::FotografGoster(QTreeWidgetItem *satir) {
    // Empty for a code that is no member code: nothing outside the photo folder is read.
    const QString yol = webcam::UyeResimYolu(satir->text(0));
    QPixmap resim;
    if (!yol.isEmpty() && QFile::exists(yol) && resim.load(yol))
        Image3->setPixmap(resim.scaled(Image3->size(), Qt::KeepAspectRatio, Qt::SmoothTransformation));
    else
        Image3->setPixmap(Simgeler::FotografYok(Image3->size())); // never the previous member's photo
}

// ---- filling ------------------------------------------------------------------------------

void Form1::AdaGoreBul() {
    ListeyiDoldur(Suzgec::Ad);
}
void Form1::KodaGoreBul() {
    ListeyiDoldur(Suzgec::Kod);
}
void Form1::DetayliAra() {
    ListeyiDoldur(Suzgec::Hepsi);
}
void Form1::AdreseGoreAra() {
    ListeyiDoldur(Suzgec::Adres);
}

void Form1::aramakutusunusec() {
    Text1->setFocus();
    Text1->setSelection(0, int(Text1->text().size()));
}

void Form1::ListeyiDoldur(Suzgec suzgec) {
    ListView1->setUpdatesEnabled(false);
    ListView1->clear();
    const UyeListesi::Arama arama = suzgec == Suzgec::Ad      ? UyeListesi::Arama::Ad
                                    : suzgec == Suzgec::Kod   ? UyeListesi::Arama::Kod
                                    : suzgec == Suzgec::Adres ? UyeListesi::Arama::Adres
                                                              : UyeListesi::Arama::Hepsi;
    const UyeListesi::Sorgu sorgu = UyeListesi::SorguYap(arama, Text1->text());
    const QDate bugun = QDate::currentDate();

    // One statement, one pass; the rows go into the list in one batch.
    struct Okunan {
        QStringList metinler;
        QString kodu;
        UyeListesi::Bakiye bakiye;
    };
    QList<Okunan> okunan;
    Servis::Veri([&] {
        Baglanti b(QStringLiteral("musteriler.db"));
        b.Gez(sorgu.sql, sorgu.parametreler, [&](const Satir &s) {
            // Columns: kodu, then the thirteen shown ones in the list's order.
            QStringList metinler;
            metinler.reserve(14);
            for (int i = 1; i <= 13; ++i)
                metinler.append(s.deger(i));
            metinler.append(UyeListesi::Yas(s.deger(9), bugun));
            okunan.append({std::move(metinler), s.deger(0), UyeListesi::BakiyeDurumu(s.deger(13))});
        });
    });
    UyeListesi::SiralaAdaGore(okunan, [](const Okunan &o) -> const QString & { return o.metinler.at(1); });
    SutunOlcer olcer(ListView1);
    QList<QTreeWidgetItem *> satirlar;
    satirlar.reserve(okunan.size());
    for (const Okunan &o : okunan) {
        olcer.Ekle(o.metinler, o.bakiye != UyeListesi::Bakiye::Yok);
        auto *it = new UyeSatiri(o.metinler, o.bakiye);
        it->setData(0, Qt::UserRole, o.kodu);
        satirlar.append(it);
    }
    ListView1->addTopLevelItems(satirlar);
    olcer.Uygula(); // the columns fitted to what the fill put in
    ListView1->setUpdatesEnabled(true);
    Label1->setText(QString::number(ListView1->topLevelItemCount()));
}

// ---- export --------------------------------------------------------------------------------

void Form1::ExceleAktar() {
    const QString klasor = KlasorSec(QString());
    if (klasor.isEmpty()) {
        Servis::Mesaj(QStringLiteral("İŞLEM İPTAL EDİLDİ"), QString(), Servis::Simge::Bilgi);
        return;
    }
    QString yol = klasor + QStringLiteral("/ExcelDokum.xlsx");
    yol.replace(QStringLiteral("//"), QStringLiteral("/"));
    if (QFile::exists(yol))
        QFile::remove(yol);

    // Every cell is written as text, exactly as the list shows it: a leading
    // "=" stays text and phone numbers keep their leading zero.
    const QByteArray dosya = QFile::encodeName(yol);
    const QByteArray gecici = QFile::encodeName(QDir::tempPath());
    lxw_workbook_options secenek{};
    secenek.constant_memory = LXW_TRUE;
    secenek.tmpdir = const_cast<char *>(gecici.constData());
    lxw_workbook *kitap = workbook_new_opt(dosya.constData(), &secenek);
    QString hata;
    if (!kitap) {
        hata = QStringLiteral("Dosya oluşturulamadı.");
    } else {
        lxw_worksheet *sayfa = workbook_add_worksheet(kitap, "Sayfa1");
        const int sutunSayisi = ListView1->columnCount();
        QTreeWidgetItem *baslik = ListView1->headerItem();
        for (int c = 0; c < sutunSayisi; ++c)
            worksheet_write_string(sayfa, 0, lxw_col_t(c), baslik->text(c).toUtf8().constData(), nullptr);
        const int n = ListView1->topLevelItemCount();
        for (int r = 0; r < n; ++r) {
            const QTreeWidgetItem *it = ListView1->topLevelItem(r);
            for (int c = 0; c < sutunSayisi; ++c) {
                const QString metin = it->text(c);
                if (metin.isEmpty())
                    continue;
                worksheet_write_string(sayfa, lxw_row_t(r + 1), lxw_col_t(c), metin.toUtf8().constData(),
                                       nullptr);
            }
        }
        const lxw_error sonuc = workbook_close(kitap);
        if (sonuc != LXW_NO_ERROR)
            hata = QString::fromUtf8(lxw_strerror(sonuc));
    }
    if (!hata.isEmpty()) {
        Servis::Mesaj(QStringLiteral("AKTARIM YAPILAMADI!\n") + hata, QStringLiteral("HATA"),
                      Servis::Simge::Dur);
        return;
    }
    Servis::Mesaj(QStringLiteral("AKTARIM İŞLEMİ TAMAMLANDI\nHEDEF:") + QDir::toNativeSeparators(yol),
                  QString(), Servis::Simge::Bilgi);
}
