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

// Every picture reference of an HTML text, one entry per "src=" in text
// order (the same path twice gives two entries). Each entry is the text from
// five characters after "src=" up to the next double quote; the scan ends at
// the first "src=" that no double quote follows. Exact, case-sensitive.
QStringList ResimYollariniTara(const QString &html);

// Replaces every occurrence of each path in the text by its bare file name
// (`MailModule::DosyaAdiAl`), path by path in list order.
QString ResimYollariniKisalt(QString html, const QStringList &yollar);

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
