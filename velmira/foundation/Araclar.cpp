#include "Araclar.h"

#include <QAction>
#include <QMenu>
#include <QMenuBar>

#include "ListView.h"
#include "Pencereler.h"
#include "Servis.h"
#include "account/cekirdek/ListeDokumu.h"
#include "members/Form1.h"

#include <QApplication>
#include <QDir>
#include <QFileDialog>
#include <QStandardPaths>
#include <QFileInfo>
#include <QFontMetricsF>
#include <QHeaderView>
#include <QStyle>
#include <QTreeView>

#include <algorithm>
#include <cmath>
#include <vector>

std::function<QString(const QString &, const QString &)> KlasorSecici;

// ---- column widths ----------------------------------------------------------

namespace {

// Measures the widest text of each column as rows are handed to it, then sets
// the widths.
class SutunOlcer {
  public:
    explicit SutunOlcer(QTreeView *liste);
    // One row's texts, column by column; `simgeli` when its first cell has an icon.
    void Ekle(const QStringList &satir, bool simgeli);
    void Uygula();

  private:
    qreal Tahmin(const QString &metin);
    QTreeView *liste_;
    QFontMetricsF fm_;
    std::vector<qreal> enGenis_;
    QStringList enGenisMetin_;
    bool simgeVar_ = false;
    float karakter_[0x200];
};

int sutunSayisi(QTreeView *liste) { return liste->model() ? liste->model()->columnCount() : 0; }

SutunOlcer::SutunOlcer(QTreeView *liste)
    : liste_(liste), fm_(liste->font()), enGenis_(size_t(sutunSayisi(liste)), -1.0),
      enGenisMetin_(sutunSayisi(liste)) {
    std::fill(std::begin(karakter_), std::end(karakter_), -1.0f);
}

// Summing cached advances of single characters is cheap enough for lists of
// tens of thousands of rows; the widest estimate is then measured exactly.
qreal SutunOlcer::Tahmin(const QString &metin) {
    qreal t = 0;
    for (QChar c : metin) {
        const ushort u = c.unicode();
        if (u < 0x200) {
            if (karakter_[u] < 0) karakter_[u] = float(fm_.horizontalAdvance(c));
            t += karakter_[u];
        } else {
            t += fm_.horizontalAdvance(c);
        }
    }
    return t;
}

void SutunOlcer::Ekle(const QStringList &satir, bool simgeli) {
    simgeVar_ = simgeVar_ || simgeli;
    const int n = std::min(int(satir.size()), int(enGenis_.size()));
    for (int c = 0; c < n; ++c) {
        const QString &s = satir.at(c);
        // No letter is four times as wide as another: a text under a quarter
        // of the widest one's length cannot be wider, and needs no measuring.
        if (enGenis_[size_t(c)] >= 0 && s.size() * 4 < enGenisMetin_.at(c).size()) continue;
        const qreal t = Tahmin(s);
        if (t > enGenis_[size_t(c)]) {
            enGenis_[size_t(c)] = t;
            enGenisMetin_[c] = s;
        }
    }
}

void SutunOlcer::Uygula() {
    const QFontMetricsF &fm = fm_;
    QStyle *stil = liste_->style();
    const int kenar = 2 * (stil->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, liste_) + 1) + 6;
    const int simge = liste_->iconSize().isValid() ? liste_->iconSize().width()
                                                   : stil->pixelMetric(QStyle::PM_SmallIconSize);
    // A list with tick boxes draws one before every row's text.
    const auto *model = qobject_cast<const ListeModeli *>(liste_->model());
    const bool isaretli = model ? model->IsaretKutulariVar()
                                : liste_->model()->rowCount() > 0 &&
                                      (liste_->model()->flags(liste_->model()->index(0, 0)) & Qt::ItemIsUserCheckable);
    const int kutu = isaretli ? stil->pixelMetric(QStyle::PM_IndicatorWidth, nullptr, liste_) + 4 : 0;
    QHeaderView *baslik = liste_->header();
    for (int c = 0; c < int(enGenis_.size()); ++c) {
        int hucre = 0;
        if (enGenis_[size_t(c)] >= 0)
            hucre = int(std::ceil(std::max(enGenis_[size_t(c)], fm.horizontalAdvance(enGenisMetin_.at(c))))) +
                    kenar + (c == 0 && simgeVar_ ? simge + 4 : 0);
        if (c == 0 && hucre > 0) hucre += kutu;
        const QString metin = liste_->model()->headerData(c, Qt::Horizontal).toString();
        int ust = int(std::ceil(fm.horizontalAdvance(metin + QStringLiteral("  ")))) + kenar;
        if (!baslik->isHidden()) ust = std::max(ust, baslik->sectionSizeHint(c));
        liste_->setColumnWidth(c, std::max(hucre, ust));
    }
}

} // namespace

void SutunlariSigdir(QTreeView *liste) {
    QAbstractItemModel *m = liste->model();
    if (!m || m->columnCount() < 1) return;
    SutunOlcer olcer(liste);
    const int n = m->rowCount();
    if (const auto *model = qobject_cast<const ListeModeli *>(m)) {
        // The list's own rows: their texts as they were read.
        for (int r = 0; r < n; ++r) {
            const ListeSatiri &s = model->Satir(r);
            olcer.Ekle(s.metinler, s.simge > 0 && !model->Simge(r).isNull());
        }
    } else {
        const int sutun = m->columnCount();
        QStringList satir;
        for (int r = 0; r < n; ++r) {
            satir.clear();
            for (int c = 0; c < sutun; ++c) satir.append(m->index(r, c).data().toString());
            olcer.Ekle(satir, !m->index(r, 0).data(Qt::DecorationRole).isNull());
        }
    }
    olcer.Uygula();
}

// ---- sorting ------------------------------------------------------------------

void SutunaGoreSirala(ListView *liste, int sutun, int tur) {
    const Qt::SortOrder yon =
        liste->SiralamaYonu() == Qt::AscendingOrder ? Qt::DescendingOrder : Qt::AscendingOrder;
    liste->SiralamaYonunuKoy(yon);
    liste->Model()->Sirala(sutun - 1, tur, yon);
}

// ---- menus ----------------------------------------------------------------------

QMenu *MenuEkle(QMenuBar *cubuk, const char *ad, const QString &baslik) {
    QMenu *m = cubuk->addMenu(baslik);
    m->setObjectName(QLatin1String(ad));
    m->menuAction()->setObjectName(QLatin1String(ad) + QStringLiteral("_menu"));
    return m;
}

QAction *MenuOgesi(QMenu *menu, const char *ad, const QString &baslik) {
    QAction *a = menu->addAction(baslik);
    a->setObjectName(QLatin1String(ad));
    return a;
}

void MenuAyirici(QMenu *menu, const char *ad) { menu->addSeparator()->setObjectName(QLatin1String(ad)); }

// ---- folder choice ------------------------------------------------------------

QString KlasorSec(const QString &baslangic) {
    const QString baslik = QStringLiteral("AKTARIM İÇİN HEDEF SEÇİN");
    QString secilen;
    if (KlasorSecici) {
        secilen = KlasorSecici(baslik, baslangic);
    } else {
        QWidget *sahip = Pencereler::VarsaPencere<Form1>();
        if (!sahip)
            sahip = QApplication::activeWindow();
        // Rooted at the desktop when no start folder is given.
        const QString kok = baslangic.isEmpty()
                                ? QStandardPaths::writableLocation(QStandardPaths::DesktopLocation)
                                : baslangic;
        secilen = QFileDialog::getExistingDirectory(sahip, baslik, kok);
    }
    if (secilen.isEmpty())
        return {};
    // Only a real folder of the file system is an answer.
    const QFileInfo bilgi(secilen);
    if (!bilgi.isDir())
        return {};
    QString yol = QDir::cleanPath(bilgi.absoluteFilePath());
    return yol;
}

// ---- list export ------------------------------------------------------------

bool ListeyiAktar(ListView *liste, const ListeAktarimi &a) {
    const QString klasor = KlasorSec(QString());
    if (klasor.isEmpty()) {
        Servis::Mesaj(QStringLiteral("İŞLEM İPTAL EDİLDİ"), a.baslik, Servis::Simge::Bilgi);
        return false;
    }
    QString yol = klasor + QLatin1Char('/') + a.dosyaAdi;
    yol.replace(QStringLiteral("//"), QStringLiteral("/"));
    if (a.bekleme)
        a.bekleme(true);
    QStringList basliklar;
    for (int c = 0; c < liste->SutunSayisi(); ++c)
        basliklar << liste->Baslik(c);
    QString hata;
    const bool yazildi = ListeDokumu::XlsxYaz(yol, basliklar, liste->SatirSayisi(),
                                              [liste](int r, int c) { return liste->Metin(r, c); }, &hata);
    if (a.bekleme)
        a.bekleme(false);
    if (!yazildi) {
        Servis::Mesaj(a.hataMetni + QLatin1Char('\n') + hata, a.hataBasligi, Servis::Simge::Dur);
        return false;
    }
    Servis::Mesaj(QStringLiteral("AKTARIM İŞLEMİ TAMAMLANDI\nHEDEF:") + QDir::toNativeSeparators(yol) + a.tamamSonu,
                  a.baslik, Servis::Simge::Bilgi);
    return true;
}
