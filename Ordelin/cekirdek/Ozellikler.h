#pragma once
#include <Report.h>

#include <QRectF>
#include <QStringList>
#include <QVariant>
#include <vector>

// What the designer's property panel edits: every attribute the template
// format holds for an object, read and written through one table, so that
// the panel, the undo steps and the tests all meet the model in one place.
namespace Ordelin {

enum class Ozellik {
    Ad,
    Sol,
    Ust,
    Genislik,
    Yukseklik,
    Metin,
    YaziTipi,
    YaziBoyu,
    Kalin,
    Egik,
    AltiCizili,
    YaziRengi,
    YatayHiza,
    DikeyHiza,
    Cerceve,
    CerceveKalinligi,
    CerceveRengi,
    Zemin,
    SozcukKaydir,
    OtomatikYukseklik,
    Ifadeler,
    BarkodTuru,
    Ifade,
    MetniGoster,
    Resim,
    OraniKoru,
    CizgiKalinligi,
    CizgiRengi,
    BantYuksekligi,
    VeriKumesi,
    Sutunlar,
    SutunGenisligi,
    SutunAraligi,
    Kagit,
    KagitGenisligi,
    KagitYuksekligi,
    Yonlendirme,
    SolBosluk,
    UstBosluk,
    SagBosluk,
    AltBosluk,
    VeritabaniDosyasi,
    Veritabani,
    Sorgu,
};

// How a value is edited and which type it travels in:
// Metin, UzunMetin: QString; Uzunluk (mm), Punto: double; Tamsayi: int;
// Bayrak: bool; Renk: QColor (invalid = none); Secim: int, the index of the
// choice; Kenarlar: int of KenarSol | KenarUst | KenarSag | KenarAlt; Resim: QImage.
enum class Tur { Metin, UzunMetin, Uzunluk, Punto, Tamsayi, Bayrak, Renk, Secim, Kenarlar, Resim };
enum Kenar { KenarSol = 1, KenarUst = 2, KenarSag = 4, KenarAlt = 8 };

struct OzellikBilgisi {
    Ozellik ozellik;
    const char *ad;     // object name of its editor
    const char *baslik; // caption beside the editor
    Tur tur;
    double enAz = 0, enCok = 0; // range of numbers
    QStringList secenekler;     // captions of the choices
    bool bosOlabilir = false;   // a colour that may be "none"
};

// What an object is, in the words of the designer's tree and panel.
QString TurAdi(const rapor::Object &nesne);

// The properties of an object in the order the panel shows them.
std::vector<OzellikBilgisi> Ozellikleri(const rapor::Object &nesne);

QVariant Oku(const rapor::Object &nesne, Ozellik ozellik);
void Yaz(rapor::Object &nesne, Ozellik ozellik, const QVariant &deger);

// A placed object's Left, Top, Width and Height as a rectangle (a line's
// width and height may be negative and are kept so).
QRectF Geometri(const rapor::Placed &nesne);
void GeometriYaz(rapor::Placed &nesne, const QRectF &alan);

// Lengths are kept to a thousandth of a millimetre, so that steps of 0.1 mm
// add up without drifting; the grid is 1 mm.
double Yuvarla(double mm);
double Izgaraya(double mm);

// The panel's text of a colour, and the colour of a typed text ("yok" or
// "none" = no colour; an invalid QColor with `ok` false for a bad text).
QString RenkMetni(const QColor &renk);
QColor RenkOku(const QString &metin, bool *ok);

} // namespace Ordelin
