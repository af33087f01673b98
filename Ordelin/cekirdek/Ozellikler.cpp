/*
 * Turns a report object into a list of editable properties and moves single values between the
 * object and QVariant. Ozellikleri picks the properties for the object's type in display order and
 * copies their descriptions from one shared table; Oku and Yaz then fetch or store a value through
 * a switch on the same enum. A new property therefore needs a table row, a place in Sirasi and a
 * case in both Oku and Yaz. Neither switch checks the object's type, so callers must pass a
 * property that Ozellikleri lists for that object. Lengths and point sizes go through Yuvarla when
 * written, so a value can read back slightly different from the one given.
 */
#include "Ozellikler.h"

#include <QImage>
#include <cmath>

namespace Ordelin {

namespace {

using rapor::ObjectType;

// Every property once; Ozellikleri picks those of an object's kind.
const std::vector<OzellikBilgisi> &Tablo() {
    // Built once, on the first call, and shared from then on; references into it stay valid
    // because nothing changes the vector afterwards.
    static const std::vector<OzellikBilgisi> tablo = [] {
        // The position of a caption is the value that travels: Oku casts the alignment enum to int
        // and Yaz casts the int back, so these captions must stand in the numeric order of HAlign
        // and VAlign.
        const QStringList yatay{QStringLiteral("Sol"), QStringLiteral("Orta"), QStringLiteral("Sağ")};
        const QStringList dikey{QStringLiteral("Üst"), QStringLiteral("Orta"), QStringLiteral("Alt")};
        QStringList kagitlar;
        // Captions follow the order of paperSizes(), because KagitSirasi and Yaz use the same
        // index into that list.
        for (const auto &k : rapor::paperSizes())
            kagitlar << QLatin1String(k.name);
        // Must stay last: its index equals the number of named papers, which is what KagitSirasi
        // returns when no paper matches. With three papers, 0 to 2 are names and 3 is this entry.
        kagitlar << QStringLiteral("Özel");
        // Fills one row; a range of 0 to 0 stands for a kind without numeric limits. The two text
        // pointers are stored as they are, so they must be string literals or live as long as the
        // table.
        auto B = [](Ozellik o, const char *ad, const char *baslik, Tur tur, double enAz = 0, double enCok = 0,
                    QStringList secenekler = {}, bool bosOlabilir = false) {
            OzellikBilgisi b{};
            b.ozellik = o;
            b.ad = ad;
            b.baslik = baslik;
            b.tur = tur;
            b.enAz = enAz;
            b.enCok = enCok;
            b.secenekler = std::move(secenekler);
            b.bosOlabilir = bosOlabilir;
            return b;
        };
        // Row order has no effect on display, which Sirasi decides. The ranges only describe the
        // values: Yaz does not enforce them, except for Sutunlar, where the limits 1 and 50 are
        // repeated and must be changed in both places.
        return std::vector<OzellikBilgisi>{
            B(Ozellik::Ad, "Ad", "Ad", Tur::Metin),
            B(Ozellik::Sol, "Sol", "Sol (mm)", Tur::Uzunluk, -1000, 1000),
            B(Ozellik::Ust, "Ust", "Üst (mm)", Tur::Uzunluk, -1000, 1000),
            B(Ozellik::Genislik, "Genislik", "Genişlik (mm)", Tur::Uzunluk, 0, 1000),
            B(Ozellik::Yukseklik, "Yukseklik", "Yükseklik (mm)", Tur::Uzunluk, 0, 1000),
            B(Ozellik::Metin, "Metin", "Metin", Tur::UzunMetin),
            B(Ozellik::YaziTipi, "YaziTipi", "Yazı tipi", Tur::Metin),
            B(Ozellik::YaziBoyu, "YaziBoyu", "Yazı boyu (punto)", Tur::Punto, 1, 200),
            B(Ozellik::Kalin, "Kalin", "Kalın", Tur::Bayrak),
            B(Ozellik::Egik, "Egik", "Eğik", Tur::Bayrak),
            B(Ozellik::AltiCizili, "AltiCizili", "Altı çizili", Tur::Bayrak),
            B(Ozellik::YaziRengi, "YaziRengi", "Yazı rengi", Tur::Renk),
            B(Ozellik::YatayHiza, "YatayHiza", "Yatay hizalama", Tur::Secim, 0, 0, yatay),
            B(Ozellik::DikeyHiza, "DikeyHiza", "Dikey hizalama", Tur::Secim, 0, 0, dikey),
            B(Ozellik::Cerceve, "Cerceve", "Çerçeve", Tur::Kenarlar),
            B(Ozellik::CerceveKalinligi, "CerceveKalinligi", "Çerçeve kalınlığı (punto)", Tur::Punto, 0, 20),
            B(Ozellik::CerceveRengi, "CerceveRengi", "Çerçeve rengi", Tur::Renk),
            B(Ozellik::Zemin, "Zemin", "Zemin rengi", Tur::Renk, 0, 0, {}, true),
            B(Ozellik::SozcukKaydir, "SozcukKaydir", "Sığmayan metni alt satıra geçir", Tur::Bayrak),
            B(Ozellik::OtomatikYukseklik, "OtomatikYukseklik", "Metin kadar uza", Tur::Bayrak),
            B(Ozellik::Ifadeler, "Ifadeler", "Köşeli parantezleri alan olarak oku", Tur::Bayrak),
            B(Ozellik::BarkodTuru, "BarkodTuru", "Barkod türü", Tur::Secim, 0, 0,
              {QStringLiteral("Code 128")}),
            B(Ozellik::Ifade, "Ifade", "Değer", Tur::Metin),
            B(Ozellik::MetniGoster, "MetniGoster", "Değeri altına yaz", Tur::Bayrak),
            B(Ozellik::Resim, "Resim", "Resim", Tur::Resim),
            B(Ozellik::OraniKoru, "OraniKoru", "En-boy oranını koru", Tur::Bayrak),
            B(Ozellik::CizgiKalinligi, "CizgiKalinligi", "Çizgi kalınlığı (punto)", Tur::Punto, 0, 20),
            B(Ozellik::CizgiRengi, "CizgiRengi", "Çizgi rengi", Tur::Renk),
            B(Ozellik::BantYuksekligi, "BantYuksekligi", "Bant yüksekliği (mm)", Tur::Uzunluk, 0, 1000),
            B(Ozellik::VeriKumesi, "VeriKumesi", "Satırların sorgusu", Tur::Metin),
            B(Ozellik::Sutunlar, "Sutunlar", "Yan yana satır (sütun)", Tur::Tamsayi, 1, 50),
            B(Ozellik::SutunGenisligi, "SutunGenisligi", "Sütun genişliği (mm, 0 = eşit)", Tur::Uzunluk, 0,
              1000),
            B(Ozellik::SutunAraligi, "SutunAraligi", "Sütun aralığı (mm)", Tur::Uzunluk, 0, 1000),
            B(Ozellik::Kagit, "Kagit", "Kâğıt", Tur::Secim, 0, 0, kagitlar),
            B(Ozellik::KagitGenisligi, "KagitGenisligi", "Kâğıt eni (mm)", Tur::Uzunluk, 1, 2000),
            B(Ozellik::KagitYuksekligi, "KagitYuksekligi", "Kâğıt boyu (mm)", Tur::Uzunluk, 1, 2000),
            B(Ozellik::Yonlendirme, "Yonlendirme", "Duruş", Tur::Secim, 0, 0,
              {QStringLiteral("Dikey"), QStringLiteral("Yatay")}),
            B(Ozellik::SolBosluk, "SolBosluk", "Sol boşluk (mm)", Tur::Uzunluk, 0, 1000),
            B(Ozellik::UstBosluk, "UstBosluk", "Üst boşluk (mm)", Tur::Uzunluk, 0, 1000),
            B(Ozellik::SagBosluk, "SagBosluk", "Sağ boşluk (mm)", Tur::Uzunluk, 0, 1000),
            B(Ozellik::AltBosluk, "AltBosluk", "Alt boşluk (mm)", Tur::Uzunluk, 0, 1000),
            B(Ozellik::VeritabaniDosyasi, "VeritabaniDosyasi", "Veritabanı dosyası", Tur::Metin),
            B(Ozellik::Veritabani, "Veritabani", "Bağlantı", Tur::Metin),
            B(Ozellik::Sorgu, "Sorgu", "Sorgu", Tur::UzunMetin),
        };
    }();
    return tablo;
}

// Linear search by enum value. A property without a row would get the first row, that of Ad, so a
// missing row shows up as a second name entry and not as an error.
const OzellikBilgisi &Bilgi(Ozellik o) {
    for (const auto &b : Tablo())
        if (b.ozellik == o)
            return b;
    return Tablo().front();
}

// Decides which properties an object has and in what order. It is also what keeps the unchecked
// casts in Oku and Yaz valid: a property may be listed only for types that really hold its field.
std::vector<Ozellik> Sirasi(const rapor::Object &n) {
    using O = Ozellik;
    switch (n.type()) {
    case ObjectType::Memo:
        return {O::Ad,           O::Sol,       O::Ust,          O::Genislik,
                O::Yukseklik,    O::Metin,     O::YaziTipi,     O::YaziBoyu,
                O::Kalin,        O::Egik,      O::AltiCizili,   O::YaziRengi,
                O::YatayHiza,    O::DikeyHiza, O::Cerceve,      O::CerceveKalinligi,
                O::CerceveRengi, O::Zemin,     O::SozcukKaydir, O::OtomatikYukseklik,
                O::Ifadeler};
    case ObjectType::Barcode:
        return {O::Ad, O::Sol, O::Ust, O::Genislik, O::Yukseklik, O::BarkodTuru, O::Ifade, O::MetniGoster};
    case ObjectType::Picture:
        return {O::Ad, O::Sol, O::Ust, O::Genislik, O::Yukseklik, O::Resim, O::OraniKoru};
    case ObjectType::Line:
        return {O::Ad, O::Sol, O::Ust, O::Genislik, O::Yukseklik, O::CizgiKalinligi, O::CizgiRengi};
    // These three are edited only as placed boxes; what they contain has no property here.
    case ObjectType::Gradient:
    case ObjectType::RichText:
    case ObjectType::CrossTab:
        return {O::Ad, O::Sol, O::Ust, O::Genislik, O::Yukseklik};
    case ObjectType::Band:
        // The cast relies on type() having just said Band. Only a MasterData band offers the query
        // and the column settings; the other bands show name and height.
        if (static_cast<const rapor::Band &>(n).bandType == rapor::BandType::MasterData)
            return {O::Ad, O::BantYuksekligi, O::VeriKumesi, O::Sutunlar, O::SutunGenisligi, O::SutunAraligi};
        return {O::Ad, O::BantYuksekligi};
    case ObjectType::Page:
        return {O::Ad,        O::Kagit,     O::KagitGenisligi, O::KagitYuksekligi, O::Yonlendirme,
                O::SolBosluk, O::UstBosluk, O::SagBosluk,      O::AltBosluk};
    case ObjectType::Database:
        return {O::Ad, O::VeritabaniDosyasi};
    case ObjectType::Query:
        return {O::Ad, O::Veritabani, O::Sorgu};
    case ObjectType::Report:
    case ObjectType::DataPage:
        return {O::Ad};
    }
    // Reached only by a type value that has no case above. The switch has no default, so a
    // compiler that warns about unhandled enum values can point out a newly added type.
    return {};
}

// Packs the four sides into one int. A frame with left and bottom gives 1 | 8 = 9; Yaz unpacks the
// same bits.
int KenarDegeri(const rapor::Frame &f) {
    return (f.left ? KenarSol : 0) | (f.top ? KenarUst : 0) | (f.right ? KenarSag : 0) |
           (f.bottom ? KenarAlt : 0);
}

// Finds the paper from the page's dimensions, since no choice is read from the page itself.
// Dimensions typed by hand that equal a listed size therefore read back as that paper. Width is
// compared with width and height with height, without regard to the landscape flag.
int KagitSirasi(const rapor::Page &p) {
    const auto kagitlar = rapor::paperSizes();
    // The first match wins. qFuzzyCompare allows only for floating-point noise, so 210.001 does
    // not pass for 210 although the two differ by the smallest step Yuvarla keeps.
    for (size_t i = 0; i < kagitlar.size(); ++i)
        if (qFuzzyCompare(kagitlar[i].width, p.paperWidth) &&
            qFuzzyCompare(kagitlar[i].height, p.paperHeight))
            return int(i);
    // One past the last paper, which is the index of the "Özel" caption.
    return int(kagitlar.size());
}

// An unchecked downcast: the caller must already know that the object is a T, otherwise the
// behaviour is undefined. Oku and Yaz rely on the property having come from Sirasi for this
// object.
template <class T> T &Tip(rapor::Object &n) {
    return static_cast<T &>(n);
}
// The same cast for reading, which keeps the object const.
template <class T> const T &Tip(const rapor::Object &n) {
    return static_cast<const T &>(n);
}

} // namespace

// A band is named by its band type, the other objects by their type alone; a value without a case
// gives an empty string.
QString TurAdi(const rapor::Object &nesne) {
    switch (nesne.type()) {
    case ObjectType::Report:
        return QStringLiteral("Rapor");
    case ObjectType::DataPage:
        return QStringLiteral("Veri sayfası");
    case ObjectType::Page:
        return QStringLiteral("Sayfa");
    case ObjectType::Database:
        return QStringLiteral("Bağlantı");
    case ObjectType::Query:
        return QStringLiteral("Sorgu");
    case ObjectType::Memo:
        return QStringLiteral("Yazı kutusu");
    case ObjectType::Barcode:
        return QStringLiteral("Barkod");
    case ObjectType::Picture:
        return QStringLiteral("Resim");
    case ObjectType::Line:
        return QStringLiteral("Çizgi");
    case ObjectType::Gradient:
        return QStringLiteral("Renk geçişi");
    case ObjectType::RichText:
        return QStringLiteral("Biçimli metin");
    case ObjectType::CrossTab:
        return QStringLiteral("Çapraz tablo");
    case ObjectType::Band:
        // A band type not listed here leaves both switches and reaches the empty return. That
        // works because Band is the last case; a case added below it would need a break after this
        // inner switch.
        switch (static_cast<const rapor::Band &>(nesne).bandType) {
        case rapor::BandType::ReportTitle:
            return QStringLiteral("Rapor başlığı");
        case rapor::BandType::PageHeader:
            return QStringLiteral("Sayfa başlığı");
        case rapor::BandType::MasterData:
            return QStringLiteral("Satır bandı");
        case rapor::BandType::PageFooter:
            return QStringLiteral("Sayfa altlığı");
        case rapor::BandType::ReportSummary:
            return QStringLiteral("Rapor özeti");
        }
    }
    return {};
}

// Builds the list afresh on each call, so the caller owns its copy and may change it without
// touching the shared table.
std::vector<OzellikBilgisi> Ozellikleri(const rapor::Object &nesne) {
    std::vector<OzellikBilgisi> out;
    for (Ozellik o : Sirasi(nesne)) {
        // A copy, because the range may be widened below for this one object: a line's width then
        // runs from -1000 to 1000, while a memo's stays at 0 to 1000.
        OzellikBilgisi b = Bilgi(o);
        // A line runs from its corner to the opposite one, either way.
        if (nesne.type() == ObjectType::Line && (o == Ozellik::Genislik || o == Ozellik::Yukseklik))
            b.enAz = -1000;
        out.push_back(std::move(b));
    }
    return out;
}

// Returns the value in the type that the property's Tur prescribes, so that Yaz can store it again
// unchanged in kind. Reading the old value here and writing it back later is enough to undo a
// change, apart from rounding.
QVariant Oku(const rapor::Object &n, Ozellik o) {
    using namespace rapor;
    switch (o) {
    case Ozellik::Ad:
        return n.name;
    case Ozellik::Sol:
        return Tip<Placed>(n).left;
    case Ozellik::Ust:
        return Tip<Placed>(n).top;
    case Ozellik::Genislik:
        return Tip<Placed>(n).width;
    case Ozellik::Yukseklik:
        return Tip<Placed>(n).height;
    case Ozellik::Metin:
        return Tip<Memo>(n).text;
    case Ozellik::YaziTipi:
        return Tip<Memo>(n).font.family;
    case Ozellik::YaziBoyu:
        return Tip<Memo>(n).font.size;
    case Ozellik::Kalin:
        return Tip<Memo>(n).font.bold;
    case Ozellik::Egik:
        return Tip<Memo>(n).font.italic;
    case Ozellik::AltiCizili:
        return Tip<Memo>(n).font.underline;
    case Ozellik::YaziRengi:
        return Tip<Memo>(n).font.color;
    case Ozellik::YatayHiza:
        // The enum's number doubles as the index of the caption in the table.
        return int(Tip<Memo>(n).hAlign);
    case Ozellik::DikeyHiza:
        return int(Tip<Memo>(n).vAlign);
    case Ozellik::Cerceve:
        return KenarDegeri(Tip<Memo>(n).frame);
    case Ozellik::CerceveKalinligi:
        return Tip<Memo>(n).frame.width;
    case Ozellik::CerceveRengi:
        return Tip<Memo>(n).frame.color;
    case Ozellik::Zemin:
        // An invalid colour is a legal result here and means that the memo has no background.
        return Tip<Memo>(n).fill;
    case Ozellik::SozcukKaydir:
        return Tip<Memo>(n).wordWrap;
    case Ozellik::OtomatikYukseklik:
        return Tip<Memo>(n).autoHeight;
    case Ozellik::Ifadeler:
        return Tip<Memo>(n).allowExpressions;
    case Ozellik::BarkodTuru:
        return 0; // Code 128 is the one kind the format holds
    case Ozellik::Ifade:
        return Tip<Barcode>(n).expression;
    case Ozellik::MetniGoster:
        return Tip<Barcode>(n).showText;
    case Ozellik::Resim:
        return Tip<Picture>(n).image;
    case Ozellik::OraniKoru:
        return Tip<Picture>(n).keepAspectRatio;
    case Ozellik::CizgiKalinligi:
        return Tip<Line>(n).lineWidth;
    case Ozellik::CizgiRengi:
        return Tip<Line>(n).color;
    case Ozellik::BantYuksekligi:
        return Tip<Band>(n).height;
    case Ozellik::VeriKumesi:
        return Tip<Band>(n).dataSet;
    case Ozellik::Sutunlar:
        return Tip<Band>(n).columns;
    case Ozellik::SutunGenisligi:
        return Tip<Band>(n).columnWidth;
    case Ozellik::SutunAraligi:
        return Tip<Band>(n).columnGap;
    case Ozellik::Kagit:
        // Worked out from the dimensions, so it can change after a write to KagitGenisligi or
        // KagitYuksekligi as well.
        return KagitSirasi(Tip<Page>(n));
    case Ozellik::KagitGenisligi:
        return Tip<Page>(n).paperWidth;
    case Ozellik::KagitYuksekligi:
        return Tip<Page>(n).paperHeight;
    case Ozellik::Yonlendirme:
        // 0 and 1 are the positions of "Dikey" and "Yatay" in the table.
        return Tip<Page>(n).landscape ? 1 : 0;
    case Ozellik::SolBosluk:
        return Tip<Page>(n).leftMargin;
    case Ozellik::UstBosluk:
        return Tip<Page>(n).topMargin;
    case Ozellik::SagBosluk:
        return Tip<Page>(n).rightMargin;
    case Ozellik::AltBosluk:
        return Tip<Page>(n).bottomMargin;
    case Ozellik::VeritabaniDosyasi:
        return Tip<Database>(n).databaseName;
    case Ozellik::Veritabani:
        return Tip<Query>(n).database;
    case Ozellik::Sorgu:
        return Tip<Query>(n).sql;
    }
    // An invalid QVariant, for an enum value without a case.
    return {};
}

// Stores a value without refusing any: names are not checked for duplicates and ranges are mostly
// not applied, so such checks belong before the call. A QVariant that cannot be converted gives
// the type's default, for example 0, false or an empty string.
void Yaz(rapor::Object &n, Ozellik o, const QVariant &d) {
    using namespace rapor;
    switch (o) {
    case Ozellik::Ad:
        n.name = d.toString();
        break;
    case Ozellik::Sol:
        // Rounded on the way in, so 12.34567 is kept as 12.346. Code that compares the stored
        // value with the requested one should round first.
        Tip<Placed>(n).left = Yuvarla(d.toDouble());
        break;
    case Ozellik::Ust:
        Tip<Placed>(n).top = Yuvarla(d.toDouble());
        break;
    case Ozellik::Genislik:
        Tip<Placed>(n).width = Yuvarla(d.toDouble());
        break;
    case Ozellik::Yukseklik:
        Tip<Placed>(n).height = Yuvarla(d.toDouble());
        break;
    case Ozellik::Metin:
        Tip<Memo>(n).text = d.toString();
        break;
    case Ozellik::YaziTipi:
        Tip<Memo>(n).font.family = d.toString();
        break;
    case Ozellik::YaziBoyu:
        Tip<Memo>(n).font.size = Yuvarla(d.toDouble());
        break;
    case Ozellik::Kalin:
        Tip<Memo>(n).font.bold = d.toBool();
        break;
    case Ozellik::Egik:
        Tip<Memo>(n).font.italic = d.toBool();
        break;
    case Ozellik::AltiCizili:
        Tip<Memo>(n).font.underline = d.toBool();
        break;
    case Ozellik::YaziRengi:
        Tip<Memo>(n).font.color = d.value<QColor>();
        break;
    case Ozellik::YatayHiza:
        // Keeps the cast within the three choices: -1 becomes 0 and 7 becomes 2.
        Tip<Memo>(n).hAlign = HAlign(std::clamp(d.toInt(), 0, 2));
        break;
    case Ozellik::DikeyHiza:
        Tip<Memo>(n).vAlign = VAlign(std::clamp(d.toInt(), 0, 2));
        break;
    // All four sides are rewritten together, so the value must carry the sides that stay as well.
    // With 9, left (9 & 1) and bottom (9 & 8) are set while top and right are cleared.
    case Ozellik::Cerceve: {
        Frame &f = Tip<Memo>(n).frame;
        const int k = d.toInt();
        f.left = k & KenarSol;
        f.top = k & KenarUst;
        f.right = k & KenarSag;
        f.bottom = k & KenarAlt;
        break;
    }
    case Ozellik::CerceveKalinligi:
        Tip<Memo>(n).frame.width = Yuvarla(d.toDouble());
        break;
    case Ozellik::CerceveRengi:
        Tip<Memo>(n).frame.color = d.value<QColor>();
        break;
    case Ozellik::Zemin:
        // An invalid colour removes the background, which is how "none" is stored.
        Tip<Memo>(n).fill = d.value<QColor>();
        break;
    case Ozellik::SozcukKaydir:
        Tip<Memo>(n).wordWrap = d.toBool();
        break;
    case Ozellik::OtomatikYukseklik:
        Tip<Memo>(n).autoHeight = d.toBool();
        break;
    case Ozellik::Ifadeler:
        Tip<Memo>(n).allowExpressions = d.toBool();
        break;
    case Ozellik::BarkodTuru:
        // The incoming value is ignored, in step with Oku, which always reports index 0.
        Tip<Barcode>(n).barType = Barcode::Code128;
        break;
    case Ozellik::Ifade:
        Tip<Barcode>(n).expression = d.toString();
        break;
    case Ozellik::MetniGoster:
        Tip<Barcode>(n).showText = d.toBool();
        break;
    case Ozellik::Resim:
        // A variant that holds no image gives a null QImage, which clears the picture.
        Tip<Picture>(n).image = d.value<QImage>();
        break;
    case Ozellik::OraniKoru:
        Tip<Picture>(n).keepAspectRatio = d.toBool();
        break;
    case Ozellik::CizgiKalinligi:
        Tip<Line>(n).lineWidth = Yuvarla(d.toDouble());
        break;
    case Ozellik::CizgiRengi:
        Tip<Line>(n).color = d.value<QColor>();
        break;
    case Ozellik::BantYuksekligi:
        Tip<Band>(n).height = Yuvarla(d.toDouble());
        break;
    case Ozellik::VeriKumesi:
        Tip<Band>(n).dataSet = d.toString();
        break;
    case Ozellik::Sutunlar:
        // Holds the count to the table's range, so 0 becomes 1 and 80 becomes 50; there is never
        // less than one column.
        Tip<Band>(n).columns = std::clamp(d.toInt(), 1, 50);
        break;
    case Ozellik::SutunGenisligi:
        Tip<Band>(n).columnWidth = Yuvarla(d.toDouble());
        break;
    case Ozellik::SutunAraligi:
        Tip<Band>(n).columnGap = Yuvarla(d.toDouble());
        break;
    case Ozellik::Kagit: {
        // "Özel" keeps the dimensions; the named papers set both.
        const auto kagitlar = rapor::paperSizes();
        const int i = d.toInt();
        // The "Özel" index equals the list's size and fails this test, as does a negative index.
        // The listed dimensions are stored unrounded, so KagitSirasi finds the same paper again.
        if (i >= 0 && i < int(kagitlar.size())) {
            Tip<Page>(n).paperWidth = kagitlar[i].width;
            Tip<Page>(n).paperHeight = kagitlar[i].height;
        }
        break;
    }
    case Ozellik::KagitGenisligi:
        Tip<Page>(n).paperWidth = Yuvarla(d.toDouble());
        break;
    case Ozellik::KagitYuksekligi:
        Tip<Page>(n).paperHeight = Yuvarla(d.toDouble());
        break;
    case Ozellik::Yonlendirme:
        // Only 1 means landscape; other numbers give portrait.
        Tip<Page>(n).landscape = d.toInt() == 1;
        break;
    case Ozellik::SolBosluk:
        Tip<Page>(n).leftMargin = Yuvarla(d.toDouble());
        break;
    case Ozellik::UstBosluk:
        Tip<Page>(n).topMargin = Yuvarla(d.toDouble());
        break;
    case Ozellik::SagBosluk:
        Tip<Page>(n).rightMargin = Yuvarla(d.toDouble());
        break;
    case Ozellik::AltBosluk:
        Tip<Page>(n).bottomMargin = Yuvarla(d.toDouble());
        break;
    case Ozellik::VeritabaniDosyasi:
        Tip<Database>(n).databaseName = d.toString();
        break;
    case Ozellik::Veritabani:
        Tip<Query>(n).database = d.toString();
        break;
    case Ozellik::Sorgu:
        Tip<Query>(n).sql = d.toString();
        break;
    }
}

// Built from corner and size without normalizing. Calling normalized() on it would swap the ends
// of a line that runs left or up and lose its direction.
QRectF Geometri(const rapor::Placed &n) {
    return QRectF(n.left, n.top, n.width, n.height);
}

// Writes back what Geometri returns. The four numbers are rounded separately, so the right and
// bottom edges can shift by up to 0.001 mm against the given rectangle.
void GeometriYaz(rapor::Placed &n, const QRectF &a) {
    n.left = Yuvarla(a.x());
    n.top = Yuvarla(a.y());
    n.width = Yuvarla(a.width());
    n.height = Yuvarla(a.height());
}

// std::round takes halves away from zero, so negative positions round as mirror images of positive
// ones.
double Yuvarla(double mm) {
    const double v = std::round(mm * 1000) / 1000;
    // For example, -0.0004 rounds to -0.0, which compares equal to 0 and is replaced by plain
    // zero.
    return v == 0 ? 0 : v; // no "-0"
}

// The nearest whole millimetre: 12.4 gives 12, 12.5 gives 13 and -2.5 gives -3. Yuvarla is called
// only to turn a negative zero, as from -0.3, into 0.
double Izgaraya(double mm) {
    return Yuvarla(std::round(mm));
}

// Gives "#FF0000" for pure red; the transparency of a colour is not part of the text. RenkOku
// reads both forms back.
QString RenkMetni(const QColor &renk) {
    return renk.isValid() ? renk.name(QColor::HexRgb).toUpper() : QStringLiteral("yok");
}

// `ok` must not be null, since it is written on every path. It is needed because the result is
// invalid both for "no colour" and for a bad text; only `ok` tells them apart.
QColor RenkOku(const QString &metin, bool *ok) {
    const QString t = metin.trimmed();
    // Blank text counts as "no colour", so clearing the field is a valid entry and not an error.
    if (t.isEmpty() || t.compare(QLatin1String("yok"), Qt::CaseInsensitive) == 0 ||
        t.compare(QLatin1String("none"), Qt::CaseInsensitive) == 0) {
        *ok = true;
        return {};
    }
    // QColor parses the text itself, so names such as "red" are accepted beside "#RRGGBB".
    const QColor c(t);
    *ok = c.isValid();
    return c;
}

} // namespace Ordelin
