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
#include <QColorDialog>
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
std::function<QString(const QString &, const QString &)> DosyaSecici;
std::function<QColor(const QColor &)> RenkSecici;

// ---- column widths ----------------------------------------------------------

namespace {

// Measures the widest text of each column as rows are handed to it, then sets
// the widths.
class SutunOlcer {
  public:
    explicit SutunOlcer(QTreeView *liste);
    // One row's texts, column by column; `simgeli` when its first cell has an icon.
    void Ekle(const ListeSatiri &satir, bool simgeli);
    // Every row of a list's own model at once.
    void ModeldenEkle(const ListeModeli &model);
    void Uygula();

  private:
    // Advances are summed in 1/64 pixel: an integer sum does not wait on the
    // previous addition as a floating one does, and the widest text is
    // measured exactly in the end.
    static constexpr int kBirim = 64;
    qint64 Tahmin(QStringView metin);
    void Aday(int sutun, QStringView metin) {
        const qint64 t = Tahmin(metin);
        if (t > enGenis_[size_t(sutun)]) {
            enGenis_[size_t(sutun)] = t;
            enGenisMetin_[sutun] = metin.toString();
        }
    }
    int Karakter(char16_t u) {
        return int(std::lround(fm_.horizontalAdvance(QChar(u)) * kBirim));
    }
    // A character's advance below U+0200, measured once.
    int Harf(char16_t u) {
        int &a = karakter_[u];
        if (a < 0) a = Karakter(u);
        return a;
    }
    QTreeView *liste_;
    QFontMetricsF fm_;
    std::vector<qint64> enGenis_;
    QStringList enGenisMetin_;
    bool simgeVar_ = false;
    int karakter_[0x200];
};

int sutunSayisi(QTreeView *liste) { return liste->model() ? liste->model()->columnCount() : 0; }

SutunOlcer::SutunOlcer(QTreeView *liste)
    : liste_(liste), fm_(liste->font()), enGenis_(size_t(sutunSayisi(liste)), -1),
      enGenisMetin_(sutunSayisi(liste)) {
    std::fill(std::begin(karakter_), std::end(karakter_), -1);
}

// Summing cached advances of single characters is cheap enough for lists of
// tens of thousands of rows; the widest estimate is then measured exactly.
qint64 SutunOlcer::Tahmin(QStringView metin) {
    qint64 t = 0;
    for (QChar c : metin) {
        const char16_t u = c.unicode();
        if (u < 0x200) {
            t += Harf(u);
        } else {
            t += Karakter(u);
        }
    }
    return t;
}

void SutunOlcer::Ekle(const ListeSatiri &satir, bool simgeli) {
    simgeVar_ = simgeVar_ || simgeli;
    const int n = std::min(satir.HucreSayisi(), int(enGenis_.size()));
    for (int c = 0; c < n; ++c) {
        const QStringView s = satir.Hucre(c);
        // No letter is four times as wide as another: a text under a quarter
        // of the widest one's length cannot be wider, and needs no measuring.
        if (enGenis_[size_t(c)] >= 0 && s.size() * 4 < enGenisMetin_.at(c).size()) continue;
        Aday(c, s);
    }
}

void SutunOlcer::ModeldenEkle(const ListeModeli &model) {
    const int n = model.SatirSayisi(), sutun = int(enGenis_.size());
    // The longest texts of each column first (their lengths are known
    // without reading them): the widest is usually among them.
    std::vector<qsizetype> enUzun(size_t(sutun), -1);
    for (int r = 0; r < n; ++r) {
        const ListeSatiri &m = model.Satir(r);
        simgeVar_ = simgeVar_ || model.SimgeVar(r);
        const int k = std::min(m.HucreSayisi(), sutun);
        for (int c = 0; c < k; ++c) enUzun[size_t(c)] = std::max(enUzun[size_t(c)], m.Hucre(c).size());
    }
    for (int r = 0; r < n; ++r) {
        const ListeSatiri &m = model.Satir(r);
        const int k = std::min(m.HucreSayisi(), sutun);
        for (int c = 0; c < k; ++c)
            if (const QStringView h = m.Hucre(c); h.size() == enUzun[size_t(c)]) Aday(c, h);
    }
    // Then the others, but a text of Latin letters (below U+0200) cannot be
    // wider than its length times the widest of those letters: one that
    // could not pass the widest so far is not measured.
    qint64 enGenisHarf = 0;
    for (char16_t u = 0; u < 0x200; ++u) enGenisHarf = std::max<qint64>(enGenisHarf, Harf(u));
    for (int r = 0; r < n; ++r) {
        const ListeSatiri &m = model.Satir(r);
        const int k = std::min(m.HucreSayisi(), sutun);
        for (int c = 0; c < k; ++c) {
            const QStringView h = m.Hucre(c);
            if (h.size() == enUzun[size_t(c)]) continue;
            if (h.size() * enGenisHarf <= enGenis_[size_t(c)]) {
                char16_t hepsi = 0;
                for (QChar ch : h) hepsi |= ch.unicode();
                if (hepsi < 0x200) continue;
            }
            Aday(c, h);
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
            hucre = int(std::ceil(std::max(qreal(enGenis_[size_t(c)]) / kBirim,
                                           fm.horizontalAdvance(enGenisMetin_.at(c))))) +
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
        olcer.ModeldenEkle(*model);
    } else {
        const int sutun = m->columnCount();
        QStringList satir;
        for (int r = 0; r < n; ++r) {
            satir.clear();
            for (int c = 0; c < sutun; ++c) satir.append(m->index(r, c).data().toString());
            olcer.Ekle(ListeSatiri(satir), !m->index(r, 0).data(Qt::DecorationRole).isNull());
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

// ---- file and colour choice -------------------------------------------------

QString DosyaSec(const QString &baslik, const QString &suzgec) {
    const QString secilen = DosyaSecici ? DosyaSecici(baslik, suzgec)
                                        : QFileDialog::getOpenFileName(QApplication::activeWindow(), baslik,
                                                                       QString(), suzgec);
    if (secilen.isEmpty())
        return {};
    return QFileInfo(secilen).absoluteFilePath();
}

QColor RenkSec(const QColor &baslangic) {
    if (RenkSecici)
        return RenkSecici(baslangic);
    return QColorDialog::getColor(baslangic, QApplication::activeWindow());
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
