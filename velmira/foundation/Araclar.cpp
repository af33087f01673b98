#include "Araclar.h"
#include "Oturum.h"

#include <QAction>
#include <QMenu>
#include <QMenuBar>

#include "ListView.h"
#include "Pencereler.h"
#include "Servis.h"
#include "cekirdek/Paralel.h"
#include "cekirdek/ListeDokumu.h"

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
#include <array>
#include <map>
#include <memory>
#include <cmath>
#include <vector>

std::function<QString(const QString &, const QString &)> KlasorSecici;
std::function<QString(const QString &, const QString &)> DosyaSecici;
std::function<QColor(const QColor &)> RenkSecici;

// ---- column widths ----------------------------------------------------------

namespace {

// What a cell takes beside its text: the focus frame and a little air.
int HucreKenari(QTreeView *liste) {
    return 2 * (liste->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, liste) + 1) + 6;
}

// The width that shows a column's header whole: its text followed by two
// blanks, or the header's own measure of it (drawn bold when sorted), the wider.
int BaslikGenisligi(QTreeView *liste, int sutun) {
    const QFontMetricsF fm(liste->font());
    const QString metin = liste->model()->headerData(sutun, Qt::Horizontal).toString();
    int genislik = int(std::ceil(fm.horizontalAdvance(metin + QStringLiteral("  ")))) + HucreKenari(liste);
    QHeaderView *baslik = liste->header();
    if (!baslik->isHidden()) genislik = std::max(genislik, baslik->sectionSizeHint(sutun));
    return genislik;
}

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
    // The sum of the advances from the table; -1 when a character is beyond it.
    qint64 TabloTahmini(QStringView metin) const {
        qint64 t = 0;
        for (QChar c : metin) {
            const char16_t u = c.unicode();
            if (Q_UNLIKELY(u >= 0x200)) return -1;
            t += karakter_[u];
        }
        return t;
    }
    void Aday(int sutun, QStringView metin) { Aday(sutun, metin, Tahmin(metin)); }
    void Aday(int sutun, QStringView metin, qint64 t) {
        if (t > enGenis_[size_t(sutun)]) {
            enGenis_[size_t(sutun)] = t;
            enGenisMetin_[sutun] = metin.toString();
        }
    }
    // A character's advance in units of 1/kBirim pixel.
    static int Karakter(const QFontMetricsF &fm, char16_t u) {
        return int(std::lround(fm.horizontalAdvance(QChar(u)) * kBirim));
    }
    QTreeView *liste_;
    QFontMetricsF fm_;
    std::vector<qint64> enGenis_;
    QStringList enGenisMetin_;
    bool simgeVar_ = false;
    // The advances of the characters below U+0200 in the list's font,
    // measured once per font for the whole program.
    const std::array<int, 0x200> &karakter_;
    static const std::array<int, 0x200> &Tablo(const QFont &yazi);
};

int sutunSayisi(QTreeView *liste) { return liste->model() ? liste->model()->columnCount() : 0; }

SutunOlcer::SutunOlcer(QTreeView *liste)
    : liste_(liste), fm_(liste->font()), enGenis_(size_t(sutunSayisi(liste)), -1),
      enGenisMetin_(sutunSayisi(liste)), karakter_(Tablo(liste->font())) {}

const std::array<int, 0x200> &SutunOlcer::Tablo(const QFont &yazi) {
    static std::map<QString, std::unique_ptr<std::array<int, 0x200>>> tablolar;
    std::unique_ptr<std::array<int, 0x200>> &t = tablolar[yazi.key()];
    if (!t) {
        t = std::make_unique<std::array<int, 0x200>>();
        const QFontMetricsF fm(yazi);
        for (char16_t u = 0; u < 0x200; ++u) (*t)[u] = Karakter(fm, u);
    }
    return *t;
}

// Summing cached advances of single characters is cheap enough for lists of
// tens of thousands of rows; the widest estimate is then measured exactly.
qint64 SutunOlcer::Tahmin(QStringView metin) {
    qint64 t = 0;
    for (QChar c : metin) {
        const char16_t u = c.unicode();
        t += Q_LIKELY(u < 0x200) ? karakter_[u] : Karakter(fm_, u);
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
    // Every text is estimated from the advances of its characters: pieces of
    // the rows on threads of their own, each keeping the widest text of each
    // column. A character beyond the table needs the font, which only this
    // thread may use: such texts are estimated here afterwards.
    struct Parca {
        std::vector<qint64> enGenis;
        std::vector<QStringView> enGenisMetin;
        std::vector<std::pair<int, QStringView>> sonraya;
        bool simgeVar = false;
    };
    // In the rows' order, so that of equally wide texts the first one counts.
    const std::vector<Parca> parcalar = ParcalaTopla<Parca>(n, 8192, [&](qsizetype ilk, qsizetype son) {
        Parca p;
        p.enGenis.assign(size_t(sutun), -1);
        p.enGenisMetin.resize(size_t(sutun));
        for (qsizetype r = ilk; r < son; ++r) {
            const ListeSatiri &m = model.Satir(int(r));
            p.simgeVar = p.simgeVar || model.SimgeVar(int(r));
            const int k = std::min(m.HucreSayisi(), sutun);
            for (int c = 0; c < k; ++c) {
                const QStringView h = m.Hucre(c);
                const qint64 t = TabloTahmini(h);
                if (t < 0) {
                    p.sonraya.emplace_back(c, h);
                } else if (t > p.enGenis[size_t(c)]) {
                    p.enGenis[size_t(c)] = t;
                    p.enGenisMetin[size_t(c)] = h;
                }
            }
        }
        return p;
    });
    for (const Parca &p : parcalar) {
        simgeVar_ = simgeVar_ || p.simgeVar;
        for (size_t c = 0; c < p.enGenis.size(); ++c)
            if (p.enGenis[c] >= 0) Aday(int(c), p.enGenisMetin[c], p.enGenis[c]);
        for (const auto &[c, h] : p.sonraya) Aday(c, h);
    }
}

void SutunOlcer::Uygula() {
    const QFontMetricsF &fm = fm_;
    QStyle *stil = liste_->style();
    const int kenar = HucreKenari(liste_);
    const int simge = liste_->iconSize().isValid() ? liste_->iconSize().width()
                                                   : stil->pixelMetric(QStyle::PM_SmallIconSize);
    // A list with tick boxes draws one before every row's text.
    const auto *model = qobject_cast<const ListeModeli *>(liste_->model());
    const bool isaretli = model ? model->IsaretKutulariVar()
                                : liste_->model()->rowCount() > 0 &&
                                      (liste_->model()->flags(liste_->model()->index(0, 0)) & Qt::ItemIsUserCheckable);
    const int kutu = isaretli ? stil->pixelMetric(QStyle::PM_IndicatorWidth, nullptr, liste_) + 4 : 0;
    for (int c = 0; c < int(enGenis_.size()); ++c) {
        int hucre = 0;
        if (enGenis_[size_t(c)] >= 0)
            hucre = int(std::ceil(std::max(qreal(enGenis_[size_t(c)]) / kBirim,
                                           fm.horizontalAdvance(enGenisMetin_.at(c))))) +
                    kenar + (c == 0 && simgeVar_ ? simge + 4 : 0);
        if (c == 0 && hucre > 0) hucre += kutu;
        liste_->setColumnWidth(c, std::max(hucre, BaslikGenisligi(liste_, c)));
    }
}

} // namespace

void BasliklaraYerAc(QTreeView *liste) {
    if (!liste->model()) return;
    for (int c = 0; c < liste->model()->columnCount(); ++c)
        liste->setColumnWidth(c, std::max(liste->columnWidth(c), BaslikGenisligi(liste, c)));
}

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
        QWidget *sahip = Oturum::AnaPencere();
        if (!sahip)
            sahip = QApplication::activeWindow();
        // Rooted at the desktop when no start folder is given. Where the
        // desktop has no folder, the home folder: the dialog would offer the
        // missing folder's name ("Desktop") as the choice.
        QString kok = baslangic;
        if (kok.isEmpty()) {
            kok = QStandardPaths::writableLocation(QStandardPaths::DesktopLocation);
            if (!QFileInfo(kok).isDir())
                kok = QDir::homePath();
        }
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
