#include "Araclar.h"

#include "Pencereler.h"
#include "cekirdek/Bicim.h"
#include "cekirdek/TurkceMetin.h"
#include "members/Form1.h"

#include <QApplication>
#include <QDir>
#include <QFileDialog>
#include <QStandardPaths>
#include <QFileInfo>
#include <QFontMetricsF>
#include <QHeaderView>
#include <QStyle>
#include <QTreeWidget>

#include <algorithm>
#include <cmath>
#include <numeric>
#include <optional>
#include <vector>

std::function<QString(const QString &, const QString &)> KlasorSecici;

// ---- column widths ----------------------------------------------------------

SutunOlcer::SutunOlcer(QTreeWidget *liste)
    : liste_(liste), fm_(liste->font()), enGenis_(size_t(std::max(0, liste->columnCount())), -1.0),
      enGenisMetin_(std::max(0, liste->columnCount())) {
    std::fill(std::begin(karakter_), std::end(karakter_), -1.0f);
}

// Summing cached advances of single characters is cheap enough for lists of
// tens of thousands of rows; the widest estimate is then measured exactly.
qreal SutunOlcer::Tahmin(const QString &metin) {
    qreal t = 0;
    for (QChar c : metin) {
        const ushort u = c.unicode();
        if (u < 0x200) {
            if (karakter_[u] < 0)
                karakter_[u] = float(fm_.horizontalAdvance(c));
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
        if (enGenis_[size_t(c)] >= 0 && s.size() * 4 < enGenisMetin_.at(c).size())
            continue;
        const qreal t = Tahmin(s);
        if (t > enGenis_[size_t(c)]) {
            enGenis_[size_t(c)] = t;
            enGenisMetin_[c] = s;
        }
    }
}

void SutunOlcer::Uygula() {
    const QFontMetricsF &fm = fm_;
    const int kenar =
        2 * (liste_->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, liste_) + 1) + 6;
    const int simge = liste_->iconSize().isValid() ? liste_->iconSize().width()
                                                   : liste_->style()->pixelMetric(QStyle::PM_SmallIconSize);
    QTreeWidgetItem *baslik = liste_->headerItem();
    for (int c = 0; c < int(enGenis_.size()); ++c) {
        int hucre = 0;
        if (enGenis_[size_t(c)] >= 0)
            hucre = int(std::ceil(std::max(enGenis_[size_t(c)], fm.horizontalAdvance(enGenisMetin_.at(c))))) +
                    kenar + (c == 0 && simgeVar_ ? simge + 4 : 0);
        int ust = int(std::ceil(fm.horizontalAdvance(baslik->text(c) + QStringLiteral("  ")))) + kenar;
        if (!liste_->header()->isHidden())
            ust = std::max(ust, liste_->header()->sectionSizeHint(c));
        liste_->setColumnWidth(c, std::max(hucre, ust));
    }
}

void SutunlariSigdir(QTreeWidget *liste) {
    if (liste->columnCount() < 1)
        return;
    SutunOlcer olcer(liste);
    const int sutunSayisi = liste->columnCount();
    const int n = liste->topLevelItemCount();
    QStringList satir;
    for (int r = 0; r < n; ++r) {
        const QTreeWidgetItem *it = liste->topLevelItem(r);
        satir.clear();
        for (int c = 0; c < sutunSayisi; ++c)
            satir.append(it->text(c));
        olcer.Ekle(satir, !it->icon(0).isNull());
    }
    olcer.Uygula();
}

// ---- sorting ------------------------------------------------------------------

namespace {

struct Parcalar {
    QString ad, uzanti;
};

Parcalar parcala(const QString &metin) {
    qsizetype ayrac = metin.lastIndexOf(QLatin1Char('\\'));
    if (ayrac < 0)
        ayrac = metin.lastIndexOf(QLatin1Char('/'));
    const qsizetype nokta = metin.lastIndexOf(QLatin1Char('.'));
    if (nokta >= 0 && nokta > ayrac)
        return {metin.left(nokta), metin.mid(nokta + 1)};
    return {metin, QString()};
}

bool rakamMi(QChar c) {
    return c.unicode() >= '0' && c.unicode() <= '9';
}

int enUzunRakamDizisi(const QString &s) {
    int enUzun = 0, su = 0;
    for (QChar c : s) {
        su = rakamMi(c) ? su + 1 : 0;
        enUzun = std::max(enUzun, su);
    }
    return enUzun;
}

// A number of a cell: nothing for an empty or unreadable cell, which sorts
// before every readable one.
std::optional<double> sayiOku(const QString &s) {
    return Bicim::TutarOku(s.trimmed());
}

std::optional<double> tarihOku(const QString &s) {
    const QDateTime an = Bicim::TarihOku(s.trimmed());
    if (!an.isValid())
        return std::nullopt;
    return double(an.toMSecsSinceEpoch());
}

int sayiKarsilastir(const std::optional<double> &a, const std::optional<double> &b) {
    if (!a || !b)
        return int(bool(a)) - int(bool(b));
    return *a < *b ? -1 : *a > *b ? 1 : 0;
}

} // namespace

QString DogalSiraAnahtari(const QString &metin, int rakamGenisligi, int uzantiGenisligi) {
    const Parcalar p = parcala(metin);
    QString anahtar = p.uzanti.leftJustified(uzantiGenisligi, QLatin1Char(' '));
    anahtar.reserve(uzantiGenisligi + p.ad.size() + 16);
    qsizetype i = 0;
    while (i < p.ad.size()) {
        if (!rakamMi(p.ad.at(i))) {
            anahtar += p.ad.at(i++);
            continue;
        }
        qsizetype j = i;
        while (j < p.ad.size() && rakamMi(p.ad.at(j)))
            ++j;
        anahtar += p.ad.mid(i, j - i).rightJustified(rakamGenisligi, QLatin1Char('0'));
        i = j;
    }
    return anahtar;
}

int DogalKarsilastir(const QString &a, const QString &b) {
    const Parcalar pa = parcala(a), pb = parcala(b);
    const int w = 1 + std::max(enUzunRakamDizisi(pa.ad), enUzunRakamDizisi(pb.ad));
    const int e = 1 + int(std::max(pa.uzanti.size(), pb.uzanti.size()));
    return TurkceKarsilastir(DogalSiraAnahtari(a, w, e), DogalSiraAnahtari(b, w, e));
}

void SutunaGoreSirala(QTreeWidget *liste, int sutun, int tur) {
    static const char *kYon = "velmiraSiralamaYonu";
    const int yon = (liste->property(kYon).toInt() + 1) % 2; // 0 ascending, 1 descending
    liste->setProperty(kYon, yon);
    if (tur != SayiSirasi && tur != TarihSirasi)
        tur = MetinSirasi;
    // The view's own sorting stays off (switching it off also makes the
    // headers unclickable, so only when it is on).
    if (liste->isSortingEnabled())
        liste->setSortingEnabled(false);
    const int c = sutun - 1;
    if (c < 0 || c >= liste->columnCount())
        return;

    QTreeWidgetItem *gecerli = liste->currentItem();
    const QList<QTreeWidgetItem *> secili = liste->selectedItems();
    QList<QTreeWidgetItem *> satirlar = liste->invisibleRootItem()->takeChildren();
    const int n = int(satirlar.size());

    // Each row's key is worked out once; the sort then compares keys only. A
    // consistent order (equal cells compare equal) keeps the sort well defined.
    std::vector<int> sira(n);
    std::iota(sira.begin(), sira.end(), 0);
    std::function<int(int, int)> karsilastir;
    std::vector<QString> metinAnahtari;
    std::vector<std::optional<double>> deger;
    if (tur == MetinSirasi) {
        // One digit width and one extension width for the whole list give the
        // same order as working them out pair by pair.
        int w = 0, e = 0;
        for (QTreeWidgetItem *it : satirlar) {
            const Parcalar p = parcala(it->text(c));
            w = std::max(w, enUzunRakamDizisi(p.ad));
            e = std::max(e, int(p.uzanti.size()));
        }
        metinAnahtari.reserve(n);
        for (QTreeWidgetItem *it : satirlar)
            metinAnahtari.push_back(DogalSiraAnahtari(it->text(c), w + 1, e + 1));
        karsilastir = [&](int a, int b) { return TurkceKarsilastir(metinAnahtari[a], metinAnahtari[b]); };
    } else {
        deger.reserve(n);
        for (QTreeWidgetItem *it : satirlar)
            deger.push_back(tur == SayiSirasi ? sayiOku(it->text(c)) : tarihOku(it->text(c)));
        karsilastir = [&](int a, int b) { return sayiKarsilastir(deger[a], deger[b]); };
    }
    if (yon == 0)
        std::stable_sort(sira.begin(), sira.end(), [&](int a, int b) { return karsilastir(a, b) < 0; });
    else
        std::stable_sort(sira.begin(), sira.end(), [&](int a, int b) { return karsilastir(a, b) > 0; });

    QList<QTreeWidgetItem *> sirali;
    sirali.reserve(n);
    for (int i : sira)
        sirali.append(satirlar[i]);
    liste->addTopLevelItems(sirali);
    if (gecerli)
        liste->setCurrentItem(gecerli, 0, QItemSelectionModel::NoUpdate);
    for (QTreeWidgetItem *it : secili)
        it->setSelected(true);
}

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
