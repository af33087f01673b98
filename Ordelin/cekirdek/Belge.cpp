/*
 * Holds one loaded template and turns edits into commands on an undo stack. An edit checks the
 * request first, reports a refusal as text or as an error, and otherwise pushes a command, whose
 * redo the stack runs at once. Added and deleted objects move between the template and the
 * commands, one of which owns them at a time. Names used by the program are guarded against
 * renaming and deletion. Saving proves that the XML can be read back and stores the previous file
 * as a backup before it writes.
 */
#include "Belge.h"
#include "ProgramAdlari.h"

#include <SafeFile.h>

#include <QFileInfo>
#include <QImage>
#include <QRegularExpression>
#include <functional>

namespace Ordelin {

namespace {

using rapor::Object;
using rapor::ObjectType;

// Visits everything below o, parents before their children, but not o itself. The visitor must not
// add or remove children, as the lists are being walked.
void Gez(const Object &o, const std::function<void(Object &)> &ziyaret) {
    for (const auto &c : o.children()) {
        ziyaret(*c);
        Gez(*c, ziyaret);
    }
}

// The kinds that Sil and Kopyala accept. A kind not listed here, such as a band, is refused by the
// one and skipped by the other.
bool Yerlesik(const Object &o) {
    switch (o.type()) {
    case ObjectType::Memo:
    case ObjectType::Barcode:
    case ObjectType::Picture:
    case ObjectType::Line:
    case ObjectType::Gradient:
    case ObjectType::RichText:
    case ObjectType::CrossTab:
        return true;
    default:
        return false;
    }
}

// The prefix to which YeniAd adds a number, so RichText gives names like "Rich1". Kinds not listed
// are named as memos.
QString TurOneki(ObjectType tur) {
    switch (tur) {
    case ObjectType::Barcode:
        return QStringLiteral("BarCode");
    case ObjectType::Picture:
        return QStringLiteral("Picture");
    case ObjectType::Line:
        return QStringLiteral("Line");
    case ObjectType::Gradient:
        return QStringLiteral("Gradient");
    case ObjectType::RichText:
        return QStringLiteral("Rich");
    case ObjectType::CrossTab:
        return QStringLiteral("Cross");
    default:
        return QStringLiteral("Memo");
    }
}

// Keeps both values, so undo needs no calculation. The plain pointer stays good after a deletion,
// because SilKomutu keeps the object alive.
class OzellikKomutu : public QUndoCommand {
  public:
    OzellikKomutu(Object *nesne, Ozellik ozellik, QVariant eski, QVariant yeni, const QString &ad)
        : QUndoCommand(ad), nesne_(nesne), ozellik_(ozellik), eski_(std::move(eski)), yeni_(std::move(yeni)) {
    }
    void redo() override { Yaz(*nesne_, ozellik_, yeni_); }
    void undo() override { Yaz(*nesne_, ozellik_, eski_); }

  private:
    Object *nesne_;
    Ozellik ozellik_;
    QVariant eski_, yeni_;
};

// Several objects moved together make one undo step.
class GeometriKomutu : public QUndoCommand {
  public:
    GeometriKomutu(std::vector<GeometriDegisimi> d, const QString &ad) : QUndoCommand(ad), d_(std::move(d)) {}
    void redo() override {
        for (const auto &g : d_)
            GeometriYaz(*g.nesne, g.yeni);
    }
    void undo() override {
        for (const auto &g : d_)
            GeometriYaz(*g.nesne, g.eski);
    }

  private:
    std::vector<GeometriDegisimi> d_;
};

// Adding and deleting move the very objects in and out of the template, so
// that every pointer to them stays good across undo and redo.
class EkleKomutu : public QUndoCommand {
  public:
    EkleKomutu(Object *ebeveyn, std::vector<std::unique_ptr<Object>> nesneler, const QString &ad)
        : QUndoCommand(ad), ebeveyn_(ebeveyn), bekleyen_(std::move(nesneler)) {
        // The plain pointers are noted now, because redo moves the owning ones into the template.
        for (const auto &n : bekleyen_)
            nesneler_.push_back(n.get());
    }
    // Appends the objects in their given order. Moving leaves null entries behind, which are
    // cleared so that undo can fill the list again.
    void redo() override {
        for (auto &n : bekleyen_)
            ebeveyn_->insert(ebeveyn_->children().size(), std::move(n));
        bekleyen_.clear();
    }
    // Takes the objects back in the same order, so a later redo restores the same sequence. While
    // undone, they belong to this command.
    void undo() override {
        for (Object *n : nesneler_)
            bekleyen_.push_back(ebeveyn_->take(n));
    }
    const std::vector<Object *> &Nesneler() const { return nesneler_; }

  private:
    Object *ebeveyn_;
    std::vector<std::unique_ptr<Object>> bekleyen_;
    std::vector<Object *> nesneler_;
};

class SilKomutu : public QUndoCommand {
  public:
    SilKomutu(const std::vector<Object *> &nesneler, const QString &ad) : QUndoCommand(ad) {
        // Parents and positions are recorded while all the objects are still in place, so the
        // indexes describe the complete lists.
        for (Object *n : nesneler)
            yerler_.push_back({n->parent(), n->parent()->indexOf(n), n, nullptr});
        std::sort(yerler_.begin(), yerler_.end(), [](const Yer &a, const Yer &b) {
            return a.ebeveyn != b.ebeveyn ? a.ebeveyn < b.ebeveyn : a.sira < b.sira;
        });
    }
    // Objects are taken by pointer, last one first, and the command owns them until undo.
    void redo() override {
        for (auto it = yerler_.rbegin(); it != yerler_.rend(); ++it)
            it->sahip = it->ebeveyn->take(it->nesne);
    }
    // Inserting in ascending order makes each recorded index fit. With B (1) and D (3) deleted
    // from A B C D, B goes back to 1 and gives A B C, and then D fits at 3. The other way round, 3
    // would lie beyond the end of A C.
    void undo() override {
        for (Yer &y : yerler_)
            y.ebeveyn->insert(size_t(y.sira), std::move(y.sahip));
    }

  private:
    struct Yer {
        Object *ebeveyn;
        int sira;
        Object *nesne;
        std::unique_ptr<Object> sahip;
    };
    std::vector<Yer> yerler_;
};

} // namespace

// The protected names are looked up by the file's name alone, without its folder. An unreadable
// file makes the constructor throw, so no half-loaded Belge exists.
Belge::Belge(const QString &yol, const rapor::PasswordPrompt &sifreSor)
    : yol_(QFileInfo(yol).absoluteFilePath()), korunan_(ProgramAdlari(QFileInfo(yol).fileName())) {
    // The password that opened the template is the one it is saved with.
    rapor_ = rapor::Report::load(yol, [&](const QString &dosya) {
        // Without a prompt function the answer is empty, as if the user had cancelled. If the
        // prompt is called again, the latest answer replaces the earlier one.
        std::optional<QString> sifre = sifreSor ? sifreSor(dosya) : std::nullopt;
        if (sifre)
            sifre_ = *sifre;
        return sifre;
    });
}

Belge::~Belge() = default;

QString Belge::DosyaAdi() const {
    return QFileInfo(yol_).fileName();
}

// Adds to the full name: "a.fr3" gives "a.fr3.bak".
QString Belge::YedekYolu(const QString &yol) {
    return yol + QStringLiteral(".bak");
}

void Belge::Kaydet() {
    const QByteArray xml = rapor_->toXml();
    try {
        // The XML is parsed and written once more and must come out identical. This happens before
        // the file is touched, so a template that would not survive reloading cannot replace a
        // good one.
        if (rapor::Report::fromXml(xml, DosyaAdi())->toXml() != xml)
            throw rapor::Error(QStringLiteral("%1: şablon geri okunduğunda aynı çıkmıyor").arg(DosyaAdi()));
    } catch (const rapor::Error &e) {
        throw rapor::Error(
            QStringLiteral("Şablon bu haliyle geri okunamayacağı için kaydedilmedi.\n%1").arg(e.text()));
    }
    // The template and its backup copy are regular files, never reached
    // through a link: what another user put at either name is refused.
    QString hata;
    bool yok = false;
    // A missing file is fine and just leaves nothing to back up. Any other read failure stops the
    // save, since the old content could not be kept.
    const std::optional<QByteArray> onceki = SafeFile::readFile(yol_, &hata, &yok);
    if (!onceki && !yok)
        throw rapor::Error(QStringLiteral("Önceki sürüm okunamadı: %1").arg(hata));
    // The bytes are copied as they stand, so the backup of an encrypted template stays encrypted.
    // Each save replaces the previous backup.
    if (onceki && !SafeFile::writeFile(YedekYolu(yol_), *onceki, &hata))
        throw rapor::Error(QStringLiteral("Önceki sürüm saklanamadı: %1").arg(hata));
    rapor_->save(yol_, sifre_);
    // Reached only when the save did not throw, so after a failure the template still counts as
    // changed.
    yigin_.setClean();
}

// An empty result means the object is not protected. Case is ignored in the comparison, and an
// unnamed object is never protected.
QString Belge::KorumaNedeni(const Object &nesne) const {
    if (nesne.name.isEmpty() || !korunan_.contains(nesne.name, Qt::CaseInsensitive))
        return {};
    return QStringLiteral("“%1” adını program kullanır: baskıda bu nesneyi adıyla bulur. Adı değiştirilemez, "
                          "nesne silinemez; yeri, boyutu ve biçimi değiştirilebilir.")
        .arg(nesne.name);
}

QString Belge::AdHatasi(const Object &nesne, const QString &yeni) const {
    // Keeping the name is accepted before the protection is checked, so confirming a protected
    // object's own name is no error.
    if (yeni == nesne.name)
        return {};
    if (const QString neden = KorumaNedeni(nesne); !neden.isEmpty())
        return neden;
    if (yeni.trimmed().isEmpty())
        return QStringLiteral("Ad boş olamaz.");
    if (yeni.trimmed() != yeni)
        return QStringLiteral("Ad boşlukla başlayıp bitemez.");
    // Finding the object itself is not a clash.
    if (const Object *var = rapor_->findObject(yeni); var && var != &nesne)
        return QStringLiteral("Şablonda “%1” adlı bir nesne zaten var.").arg(var->name);
    return {};
}

QString Belge::OzellikDegistir(Object &nesne, Ozellik ozellik, const QVariant &deger) {
    QVariant yeni = deger;
    // The type of the present value decides how the new one is treated below.
    const QVariant eski = Oku(nesne, ozellik);
    if (ozellik == Ozellik::Ad) {
        if (const QString hata = AdHatasi(nesne, yeni.toString()); !hata.isEmpty())
            return hata;
    }
    // Rounded before the comparison, so a difference that rounding removes makes no undo step.
    if (eski.typeId() == QMetaType::Double)
        yeni = Yuvarla(yeni.toDouble());
    // Clearing a colour is allowed only where the property's entry permits it. A colour that is
    // already empty passes and ends as unchanged below.
    if (eski.typeId() == QMetaType::QColor && !yeni.value<QColor>().isValid() &&
        eski.value<QColor>().isValid()) {
        bool bosOlabilir = false;
        for (const auto &b : Ozellikleri(nesne))
            if (b.ozellik == ozellik)
                bosOlabilir = b.bosOlabilir;
        if (!bosOlabilir)
            return QStringLiteral("Bu renk boş bırakılamaz.");
    }
    // "Özel" is the paper the dimensions below it give: choosing it changes nothing.
    if (ozellik == Ozellik::Kagit && yeni.toInt() >= int(rapor::paperSizes().size()))
        return {};
    if (eski == yeni)
        return {};
    QString baslik;
    for (const auto &b : Ozellikleri(nesne))
        if (b.ozellik == ozellik)
            baslik = QString::fromUtf8(b.baslik);
    // The stack takes ownership and runs redo at once; that is what writes the value.
    yigin_.push(new OzellikKomutu(&nesne, ozellik, eski, yeni, baslik));
    return {};
}

// The caller supplies the geometry from before the change as eski, since undo writes it back.
// Unchanged objects are dropped, and if none remain nothing is pushed, so the template does not
// become modified.
void Belge::GeometriDegistir(const std::vector<GeometriDegisimi> &degisimler, const QString &ad) {
    std::vector<GeometriDegisimi> d;
    for (const auto &g : degisimler) {
        const QRectF yeni(Yuvarla(g.yeni.x()), Yuvarla(g.yeni.y()), Yuvarla(g.yeni.width()),
                          Yuvarla(g.yeni.height()));
        if (yeni != g.eski)
            d.push_back({g.nesne, g.eski, yeni});
    }
    if (!d.empty())
        yigin_.push(new GeometriKomutu(std::move(d), ad));
}

rapor::Placed *Belge::NesneEkle(rapor::Band &bant, ObjectType tur) {
    std::unique_ptr<rapor::Placed> yeni;
    // New objects are kept within the band's height: a memo is 6 mm high, but 4 in a band of 4. A
    // band without a height counts as 5.
    const double boy = bant.height > 0 ? bant.height : 5;
    QString ad;
    switch (tur) {
    case ObjectType::Line:
        yeni = std::make_unique<rapor::Line>();
        yeni->width = 40;
        ad = QStringLiteral("Çizgi ekle");
        break;
    case ObjectType::Picture:
        yeni = std::make_unique<rapor::Picture>();
        yeni->width = 20;
        yeni->height = std::min(20.0, boy);
        ad = QStringLiteral("Resim ekle");
        break;
    default:
        yeni = std::make_unique<rapor::Memo>();
        yeni->width = 40;
        yeni->height = std::min(6.0, boy);
        ad = QStringLiteral("Yazı kutusu ekle");
        break;
    }
    yeni->name = YeniAd(tur);
    // Taken before ownership moves to the command. The pointer survives undo, because the command
    // then holds the object.
    rapor::Placed *p = yeni.get();
    std::vector<std::unique_ptr<Object>> liste;
    liste.push_back(std::move(yeni));
    yigin_.push(new EkleKomutu(&bant, std::move(liste), ad));
    return p;
}

// All or nothing: the whole list is checked first, and one refused object stops the deletion of
// the others.
QString Belge::Sil(const std::vector<Object *> &nesneler) {
    std::vector<Object *> silinecek;
    for (Object *n : nesneler) {
        if (!Yerlesik(*n))
            return QStringLiteral("Yalnızca bantlardaki nesneler silinebilir; “%1” silinemez.").arg(n->name);
        if (const QString neden = KorumaNedeni(*n); !neden.isEmpty())
            return neden;
        // An object listed twice would be recorded twice and taken from its parent twice.
        if (std::find(silinecek.begin(), silinecek.end(), n) == silinecek.end())
            silinecek.push_back(n);
    }
    if (!silinecek.empty())
        yigin_.push(new SilKomutu(silinecek, silinecek.size() == 1
                                                 ? QStringLiteral("Sil")
                                                 : QStringLiteral("%1 nesneyi sil").arg(silinecek.size())));
    return {};
}

QByteArray Belge::Kopyala(const std::vector<Object *> &nesneler) {
    std::vector<const Object *> liste;
    for (const Object *n : nesneler)
        if (Yerlesik(*n))
            liste.push_back(n);
    return liste.empty() ? QByteArray() : rapor::objectsToXml(liste);
}

std::vector<Object *> Belge::Yapistir(rapor::Band &bant, const QByteArray &xml) {
    std::vector<std::unique_ptr<Object>> yeniler = rapor::objectsFromXml(xml);
    if (yeniler.empty())
        throw rapor::Error(QStringLiteral("Panoda yapıştırılacak nesne yok."));
    QStringList alinan;
    for (auto &n : yeniler) {
        // The objects pasted so far are not in the template yet, so findObject cannot see them;
        // alinan keeps their names apart.
        if (n->name.isEmpty() || rapor_->findObject(n->name) || alinan.contains(n->name, Qt::CaseInsensitive))
            n->name = YeniAd(n->type(), alinan);
        alinan << n->name;
        // The casts here rely on the pasted objects and the band's children all being Placed.
        auto &p = static_cast<rapor::Placed &>(*n);
        auto ortusuyor = [&] {
            for (const auto &c : bant.children())
                if (Geometri(static_cast<const rapor::Placed &>(*c)) == Geometri(p))
                    return true;
            return false;
        };
        // A copy with the same place and size as a child of the band would hide it, so it moves 2
        // mm right and down until free. With an original at (10, 5), the first paste lands at (12,
        // 7) and the second at (14, 9). The search stops after 50 steps, 100 mm.
        for (int i = 0; i < 50 && ortusuyor(); ++i) {
            p.left = Yuvarla(p.left + 2);
            p.top = Yuvarla(p.top + 2);
        }
    }
    auto *komut = new EkleKomutu(&bant, std::move(yeniler), QStringLiteral("Yapıştır"));
    std::vector<Object *> out = komut->Nesneler();
    yigin_.push(komut);
    return out;
}

// Compares addresses without following nesne, so even a pointer to a destroyed object may be asked
// about. The report itself counts as contained.
bool Belge::Iceriyor(const Object *nesne) const {
    if (nesne == rapor_.get())
        return true;
    bool var = false;
    Gez(*rapor_, [&](Object &o) { var = var || &o == nesne; });
    return var;
}

// Climbs from the object itself, so a band is its own answer. Null, or an object outside a band,
// gives null.
rapor::Band *Belge::Bandi(Object *nesne) {
    for (Object *o = nesne; o; o = o->parent())
        if (o->type() == ObjectType::Band)
            return static_cast<rapor::Band *>(o);
    return nullptr;
}

// Takes the highest number in use plus one and leaves gaps alone: Memo1 and memo7 lead to Memo8. A
// name such as "Memo7a" does not count, as the pattern must match it whole. Names in alinan are
// treated as used.
QString Belge::YeniAd(ObjectType tur, const QStringList &alinan) const {
    const QString onek = TurOneki(tur);
    const QRegularExpression desen(QStringLiteral("^%1(\\d+)$").arg(onek),
                                   QRegularExpression::CaseInsensitiveOption);
    int enBuyuk = 0;
    auto bak = [&](const QString &ad) {
        if (const auto m = desen.match(ad); m.hasMatch())
            enBuyuk = std::max(enBuyuk, m.captured(1).toInt());
    };
    Gez(*rapor_, [&](Object &o) { bak(o.name); });
    for (const QString &a : alinan)
        bak(a);
    return onek + QString::number(enBuyuk + 1);
}

} // namespace Ordelin
