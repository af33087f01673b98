#include "ListeModeli.h"

#include "Veritabani.h"

#include <QBrush>

ListeModeli::ListeModeli(QObject *ebeveyn) : QAbstractTableModel(ebeveyn) {}

// ---- columns ----------------------------------------------------------------

void ListeModeli::BasliklariKoy(const QStringList &basliklar) {
    beginResetModel();
    basliklar_ = basliklar;
    hizalar_.resize(basliklar.size(), Qt::AlignLeft);
    AnahtarlariBirak();
    endResetModel();
}

void ListeModeli::SutunHizasi(int sutun, Qt::Alignment hiza) {
    if (sutun < 0 || sutun >= SutunSayisi()) return;
    hizalar_[sutun] = hiza & Qt::AlignHorizontal_Mask;
    emit headerDataChanged(Qt::Horizontal, sutun, sutun);
    if (!satirlar_.isEmpty()) emit dataChanged(index(0, sutun), index(SatirSayisi() - 1, sutun));
}

Qt::Alignment ListeModeli::Hiza(int sutun) const { return hizalar_.value(sutun, Qt::AlignLeft); }

void ListeModeli::IsaretKutulari(bool var) {
    if (var == isaretKutulari_) return;
    beginResetModel();
    isaretKutulari_ = var;
    endResetModel();
}

void ListeModeli::SimgeListesi(const QList<QIcon> &simgeler) {
    simgeler_ = simgeler;
    if (!satirlar_.isEmpty()) emit dataChanged(index(0, 0), index(SatirSayisi() - 1, 0), {Qt::DecorationRole});
}

// ---- reading ----------------------------------------------------------------

QString ListeModeli::Metin(int satir, int sutun) const {
    return SatirVar(satir) ? satirlar_.at(satir).metinler.value(sutun) : QString();
}

QColor ListeModeli::Renk(int satir, int sutun) const {
    if (!SatirVar(satir)) return {};
    const ListeSatiri &s = satirlar_.at(satir);
    const QColor kendi = s.hucreRenkleri.value(sutun);
    return kendi.isValid() ? kendi : s.renk;
}

QIcon ListeModeli::Simge(int satir) const {
    return SatirVar(satir) ? simgeler_.value(satirlar_.at(satir).simge - 1) : QIcon();
}

int ListeModeli::Bul(const QString &metin, int sutun) const {
    for (int i = 0; i < SatirSayisi(); ++i)
        if (satirlar_.at(i).metinler.value(sutun) == metin) return i;
    return -1;
}

QStringList ListeModeli::SutunMetinleri(int sutun) const {
    QStringList s;
    s.reserve(satirlar_.size());
    for (const ListeSatiri &r : satirlar_) s.append(r.metinler.value(sutun));
    return s;
}

// ---- filling and changing ---------------------------------------------------

void ListeModeli::Doldur(QList<ListeSatiri> satirlar) {
    beginResetModel();
    satirlar_ = std::move(satirlar);
    AnahtarlariBirak();
    endResetModel();
}

void ListeModeli::SorgudanDoldur(Baglanti &baglanti, const QString &sql, const QVariantList &parametreler,
                                 const std::function<void(const ::Satir &, ListeSatiri &)> &donustur) {
    QList<ListeSatiri> okunan;
    try {
        baglanti.Gez(sql, parametreler, [&](const ::Satir &kayit) {
            ListeSatiri s;
            if (donustur) {
                donustur(kayit, s);
            } else {
                const QStringList &d = kayit.degerler();
                if (!d.isEmpty()) s.etiket = d.first();
                s.metinler = d.mid(1);
            }
            okunan.append(std::move(s));
        });
    } catch (...) {
        // A list that could not be read whole shows nothing rather than part of it.
        Temizle();
        throw;
    }
    Doldur(std::move(okunan));
}

void ListeModeli::Temizle() { Doldur({}); }

int ListeModeli::Ekle(ListeSatiri satir) {
    const int n = SatirSayisi();
    beginInsertRows({}, n, n);
    satirlar_.append(std::move(satir));
    AnahtarlariBirak();
    endInsertRows();
    return n;
}

void ListeModeli::Sil(int satir) {
    if (satir < 0 || satir >= SatirSayisi()) return;
    beginRemoveRows({}, satir, satir);
    satirlar_.removeAt(satir);
    AnahtarlariBirak();
    endRemoveRows();
}

void ListeModeli::SatirDegisti(int satir) {
    emit dataChanged(index(satir, 0), index(satir, std::max(0, SutunSayisi() - 1)));
}

void ListeModeli::MetinYaz(int satir, int sutun, const QString &metin) {
    if (!SatirVar(satir) || sutun < 0) return;
    QStringList &m = satirlar_[satir].metinler;
    while (m.size() <= sutun) m.append(QString());
    m[sutun] = metin;
    AnahtarlariBirak();
    if (sutun < SutunSayisi()) emit dataChanged(index(satir, sutun), index(satir, sutun));
}

void ListeModeli::EtiketYaz(int satir, const QVariant &etiket) {
    if (SatirVar(satir)) satirlar_[satir].etiket = etiket;
}

void ListeModeli::RenkVer(int satir, const QColor &renk) {
    if (!SatirVar(satir)) return;
    satirlar_[satir].renk = renk;
    SatirDegisti(satir);
}

void ListeModeli::HucreRengiVer(int satir, int sutun, const QColor &renk) {
    if (!SatirVar(satir) || sutun < 0) return;
    QList<QColor> &r = satirlar_[satir].hucreRenkleri;
    if (r.size() <= sutun) r.resize(sutun + 1);
    r[sutun] = renk;
    SatirDegisti(satir);
}

void ListeModeli::SimgeVer(int satir, int simge) {
    if (!SatirVar(satir)) return;
    satirlar_[satir].simge = simge;
    emit dataChanged(index(satir, 0), index(satir, 0), {Qt::DecorationRole});
}

// ---- ticks ------------------------------------------------------------------

void ListeModeli::Isaretle(int satir, bool isaretli) {
    if (!SatirVar(satir) || satirlar_.at(satir).isaretli == isaretli) return;
    satirlar_[satir].isaretli = isaretli;
    emit dataChanged(index(satir, 0), index(satir, 0), {Qt::CheckStateRole});
    emit isaretDegisti(satir, isaretli);
}

void ListeModeli::HepsiniIsaretle(bool isaretli) {
    for (int i = 0; i < SatirSayisi(); ++i) Isaretle(i, isaretli);
}

QList<int> ListeModeli::IsaretliSatirlar() const {
    QList<int> s;
    for (int i = 0; i < SatirSayisi(); ++i)
        if (satirlar_.at(i).isaretli) s.append(i);
    return s;
}

// ---- sorting ----------------------------------------------------------------

void ListeModeli::Sirala(int sutun, int tur, Qt::SortOrder yon) {
    if (sutun < 0 || sutun >= SutunSayisi()) return;
    if (tur != SayiSirasi && tur != TarihSirasi) tur = MetinSirasi;
    if (!anahtarlar_ || anahtarSutunu_ != sutun || anahtarTuru_ != tur) {
        anahtarlar_ = std::make_unique<SiraAnahtarlari>(tur, satirlar_.size(), [&](qsizetype i) -> QStringView {
            const QStringList &m = satirlar_.at(i).metinler;
            return sutun < m.size() ? QStringView(m.at(sutun)) : QStringView();
        });
        anahtarSutunu_ = sutun;
        anahtarTuru_ = tur;
    }
    const std::vector<int> sira = SiralamaYap(*anahtarlar_, yon == Qt::DescendingOrder);

    emit layoutAboutToBeChanged({}, QAbstractItemModel::VerticalSortHint);
    QList<ListeSatiri> yeni;
    yeni.reserve(satirlar_.size());
    std::vector<int> yeniYer(sira.size());
    for (size_t i = 0; i < sira.size(); ++i) {
        yeni.append(std::move(satirlar_[sira[i]]));
        yeniYer[size_t(sira[i])] = int(i);
    }
    satirlar_ = std::move(yeni);
    anahtarlar_->Yerlestir(sira);
    // The current row and the selection follow their rows.
    const QModelIndexList eskiler = persistentIndexList();
    QModelIndexList yeniler;
    yeniler.reserve(eskiler.size());
    for (const QModelIndex &e : eskiler) yeniler.append(index(yeniYer[size_t(e.row())], e.column()));
    changePersistentIndexList(eskiler, yeniler);
    emit layoutChanged({}, QAbstractItemModel::VerticalSortHint);
}

// ---- the model --------------------------------------------------------------

int ListeModeli::rowCount(const QModelIndex &ust) const { return ust.isValid() ? 0 : SatirSayisi(); }

int ListeModeli::columnCount(const QModelIndex &ust) const { return ust.isValid() ? 0 : SutunSayisi(); }

QVariant ListeModeli::data(const QModelIndex &indeks, int rol) const {
    if (!indeks.isValid() || !SatirVar(indeks.row())) return {};
    const int r = indeks.row(), c = indeks.column();
    switch (rol) {
    case Qt::DisplayRole:
        return Metin(r, c);
    case Qt::ForegroundRole: {
        const QColor renk = Renk(r, c);
        if (renk.isValid()) return QBrush(renk);
        break;
    }
    case Qt::DecorationRole:
        if (c == 0) {
            const QIcon s = Simge(r);
            if (!s.isNull()) return s;
        }
        break;
    case Qt::TextAlignmentRole:
        return int(Hiza(c) | Qt::AlignVCenter);
    case Qt::CheckStateRole:
        if (c == 0 && isaretKutulari_) return Isaretli(r) ? Qt::Checked : Qt::Unchecked;
        break;
    case Qt::UserRole:
        if (c == 0) return Etiket(r);
        break;
    default:
        break;
    }
    return {};
}

bool ListeModeli::setData(const QModelIndex &indeks, const QVariant &deger, int rol) {
    if (!indeks.isValid() || indeks.column() != 0 || rol != Qt::CheckStateRole || !isaretKutulari_) return false;
    Isaretle(indeks.row(), deger.toInt() == Qt::Checked);
    return true;
}

QVariant ListeModeli::headerData(int bolum, Qt::Orientation yon, int rol) const {
    if (yon != Qt::Horizontal || bolum < 0 || bolum >= SutunSayisi()) return {};
    if (rol == Qt::DisplayRole) return basliklar_.at(bolum);
    if (rol == Qt::TextAlignmentRole) return int(Hiza(bolum) | Qt::AlignVCenter);
    return {};
}

Qt::ItemFlags ListeModeli::flags(const QModelIndex &indeks) const {
    if (!indeks.isValid()) return Qt::NoItemFlags;
    Qt::ItemFlags f = Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemNeverHasChildren;
    if (isaretKutulari_ && indeks.column() == 0) f |= Qt::ItemIsUserCheckable;
    return f;
}
