#pragma once
#include <QByteArray>
#include <QString>
#include <QStringList>

// Text rules of the bulk e-mail: which addresses the loaders take, which
// addresses may go into the envelope, the picture references of the
// document, and the windows-1254 forms of the header and body texts.

// An address counts as valid when it holds at least one "@" and at least one
// "." anywhere, in either order. Nothing else is examined.
bool GecerliEPostaMi(const QString &adres);

// Why an address cannot go into the SMTP envelope, or an empty text when it
// can: a line break, a blank, another control character, "<" or ">" would
// change the command it is written into.
QString ZarfAdresiHatasi(const QString &adres);

// One picture reference of an HTML text: where its path starts and the path.
struct ResimReferansi {
    qsizetype konum = 0;
    QString yol;
};

// Every picture reference of an HTML text, one entry per "src=" in text
// order (the same path twice gives two entries). Each entry is the text from
// five characters after "src=" up to the next double quote; the scan ends at
// the first "src=" that no double quote follows. Exact, case-sensitive.
QList<ResimReferansi> ResimReferanslariniTara(const QString &html);
// The same, the paths only.
QStringList ResimYollariniTara(const QString &html);

// Whether a reference names a file on this computer by its full path: one
// written with "\", or one that starts with a single "/". A web address
// ("https://...", "//host/..."), an embedded picture ("data:...") or a
// relative name is no local file.
bool YerelResimMi(const QString &yol);

// The text with each local picture reference (`YerelResimMi`) shortened, at
// its own place, to its bare file name (`MailModule::DosyaAdiAl`). Any other
// reference, and text elsewhere that happens to equal a path, stays as it is.
QString ResimYollariniKisalt(const QString &html, const QList<ResimReferansi> &referanslar);

// Whether a listed file can be attached: it exists, is a file and is not
// hidden. Anything else is skipped as missing.
bool EkGonderilebilirMi(const QString &yol);

// The windows-1254 bytes of an HTML text. A character that code page lacks
// becomes a numeric character reference ("&#8364;" style), so nothing is
// lost; a meta tag that names another character set is made to name
// windows-1254, which is what the bytes are; line breaks become CR LF.
QByteArray HtmlCp1254(const QString &html);

// A header value (subject, display name, file name) as the message carries
// it: printable ASCII as it stands, anything else as RFC 2047 encoded words in
// windows-1254, or in UTF-8 where windows-1254 lacks a character. Encoded
// words are folded onto continuation lines so no line grows too long.
QByteArray BaslikKodla(const QString &metin);

// The From header's mailbox: the display name (quoted or encoded) and the
// address in angle brackets; the address alone when the name is empty.
QByteArray PostaKutusu(const QString &ad, const QString &adres);
