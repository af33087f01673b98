#pragma once
#include <QImage>
#include <QString>

// The report engine. A printing window hands it the rows to print and the
// texts of the header fields, in this order:
//   TabloOlustur, then per row AlanEkle... KayitEkle, RaporYukle, BantBagla,
//   AlanBagla..., MemoYaz..., BarkodBagla / ResimYaz, RaporGoster.
// A print without rows (contract, information form, charts) calls only
// RaporYukle, MemoYaz / ResimYaz and RaporGoster.
//
// The rows go into the report table TABLO_GLR of FRData.db; the template is
// read from the program folder, pointed at that table and saved, prepared, in
// a private folder of the user; then the preview program raporla is started
// with its path. One print at a time. A failure shows its error text, drops
// the print's state and makes the rest of that print do nothing, so that the
// next print starts clean.
namespace Fr_raport_module {

// Opens the engine connection, registers `tablo` as the print's only report
// table and creates it anew with one text column per name of `sutunlar`
// ("S1#/S2#/S3#/"; names are upper-cased).
void TabloOlustur(const QString &tablo, const QString &sutunlar);
// Adds a column and its value to the row being built; `ilkAlan` starts a new row.
void AlanEkle(const QString &alan, const QString &deger, bool ilkAlan);
// Adds the row being built to the report table; the values go in unchanged.
// The print's rows are written together, in one transaction, when the
// template is loaded (or at RaporGoster, whichever comes first).
void KayitEkle(const QString &tablo);
// Loads a template (a full path, or a file name of the program folder). When
// report tables were created for this print, points the template's database
// object "Baglanti" at the report table file and gives every table a query
// object on the data page "Data" (one the template already has is kept).
void RaporYukle(const QString &sablon, const QString &sayfa);
// Binds a data band to the query object of a report table.
void BantBagla(const QString &bant, const QString &tablo);
// Makes a memo print a column of a report table: [TABLO_GLR."S1"].
void AlanBagla(const QString &memo, const QString &tablo, const QString &alan);
// Writes a text into a memo, printed as it is.
void MemoYaz(const QString &memo, const QString &metin);
// Makes a barcode (Code 128) print a column of a report table.
void BarkodBagla(const QString &tablo, const QString &barkod, const QString &alan);
// Puts a picture into a picture object.
void ResimYaz(const QString &resim, const QImage &kaynak);
// Ends the print: closes the connection, removes a stray "temp_report.fr3" of
// the program folder, saves the prepared template and starts raporla with it
// without waiting.
void RaporGoster();
void TabloSil(const QString &tablo);
bool TabloVarmi(const QString &tablo);

// Where RaporGoster saves the prepared template: a folder only this user can
// read, outside the program folder.
QString HazirSablonYolu();
// No print under way: no connection, no table list, no template loaded.
bool BostaMi();

} // namespace Fr_raport_module
