#pragma once
#include <QString>
#include <QStringList>
#include <QTextCursor>
#include <QVariant>
#include <optional>

// The formatting commands of the e-mail editor, on a text cursor of a rich
// text document: what each command's status is at the cursor and what it does
// to the selection (or, without one, to the text typed next). The editing
// control answers its command numbers with these; clipboard, undo, pictures
// and links belong to the control itself.
namespace HtmlBicim {

// The editor's command numbers.
enum Komut : int {
    Kalin = 5000,
    Kopyala = 5002,
    Kes = 5003,
    BlokBicimiOku = 5011,
    BlokBicimAdlari = 5012,
    YaziTipiOku = 5013,
    BoyutOku = 5014,
    KopruEkle = 5016,
    ResimEkle = 5017,
    IceGirinti = 5018,
    Yatik = 5023,
    Ortala = 5024,
    SolaDayali = 5025,
    SagaDayali = 5026,
    Kilitle = 5027,
    KesinYerlesim = 5028,
    Numaralandir = 5030,
    DisaGirinti = 5031,
    Yapistir = 5032,
    Yinele = 5033,
    GeriGonder = 5036,
    OneGetir = 5037,
    YazininArkasina = 5038,
    YazininOnune = 5039,
    EnArkaya = 5040,
    EnOne = 5041,
    ArkaplanRengi = 5042,
    BlokBicimiKoy = 5043,
    YaziTipiKoy = 5044,
    BoyutKoy = 5045,
    YaziRengi = 5046,
    AltiCizili = 5048,
    GeriAl = 5049,
    MaddeIsareti = 5051,
};

// A command's status.
enum Durum : int {
    Desteklenmiyor = 0,
    Kapali = 1,  // known, but nothing to act on here
    Acik = 3,    // can run
    Basili = 7,  // the format is on at the cursor (or over the whole selection)
    Karisik = 11 // the selection holds more than one value
};

// The block formats by the names the style list shows, in its order.
QStringList BlokBicimleri();

// The seven font sizes of the size list (1 to 7) as point sizes, and back:
// the size a point size is shown as (the nearest, the smaller on a tie).
qreal BoyutNoktasi(int boyut);
int NoktaBoyutu(qreal nokta);

// A colour number as the platform's colour dialog gives it (0x00BBGGRR) in
// the form HTML writes it: "#" and red, green, blue as upper-case hex digits.
QString ColorToHtml(quint32 renk);

// The status of a formatting, reading or positioning command at the cursor.
// Commands this module does not know give `Desteklenmiyor`. The positioning
// commands mean nothing in a flowing document and are never supported.
int KomutDurumu(const QTextCursor &imlec, int komut);

// The value of a reading command: the block format's name (5011), the
// font's family (5013), the size 1 to 7 (5014; 0 when mixed), the block
// format names (5012). Nothing for another command.
std::optional<QVariant> Oku(const QTextCursor &imlec, int komut);

// Runs a formatting command with its argument (a colour text for 5042 and
// 5046, a name for 5043 and 5044, a size for 5045). False when the command
// is unknown, cannot run here or its argument does not fit; then nothing
// changed.
bool Uygula(QTextCursor &imlec, int komut, const QVariant &arguman = {});

// The formats the editor's document object names ("JustifyFull",
// "Superscript", "Subscript", "StrikeThrough"; any letter case): whether the
// name is known, whether the format is on, and toggling it.
bool AdBiliniyor(const QString &ad);
bool AdAcikMi(const QTextCursor &imlec, const QString &ad);
bool AdUygula(QTextCursor &imlec, const QString &ad);

} // namespace HtmlBicim
