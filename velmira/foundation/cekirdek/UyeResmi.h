#pragma once
#include <QImage>
#include <QString>

// Member photos: "Pic" + the member code + ".jpg" in the folder "myPic" of the
// program folder. Folder and file names are matched without regard to letter
// case, so a "mypic/pic12.jpg" copied from elsewhere is found, replaced and
// deleted like the program's own files. Every user of the workstation may
// write the program folder: a photo is only ever a regular file in a real
// folder, never reached through a link, never a pipe or a device.
namespace UyeResmi {

// Whether a member code can name a photo file: 1 to 15 digits, so that no
// stored or pasted text can steer the path out of the photo folder.
bool KodGecerli(const QString &uyeKodu);
// The member's photo file: the existing one, whatever the case of its letters,
// or the path a new one is written to. Empty for a code that is not valid.
QString Yol(const QString &uyeKodu);
// Creates the photo folder unless it exists (under any case of its letters),
// with the program folder's sharing mode and group. False when there is no
// real folder at its name.
bool KlasorHazirla();
// The member's photo; a null image when there is none, or something other
// than a regular file stands at its name, or it is no picture.
QImage Oku(const QString &uyeKodu);
// Writes a picture as JPEG of the given quality. The bytes go to a temporary
// file in the same folder, which replaces the target only once it is whole:
// a crash or a full disk mid-write leaves the old photo as it was. Throws
// VeriHatasi number 5, "Cannot save the image. GDI+ Error:" and the status;
// where something other than a regular file stands at the name, or a link
// on the way to it, the same number with the file and the reason in words.
void JpegYaz(const QImage &resim, const QString &yol, int kalite);
// Deletes the member's photo, a regular file only; true when none is left.
bool Sil(const QString &uyeKodu);

} // namespace UyeResmi
