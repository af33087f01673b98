#pragma once
#include <QImage>
#include <QString>

// Member photos: "Pic" + the member code + ".jpg" in the folder "myPic" of the
// program folder. Folder and file names are matched without regard to letter
// case, so a "mypic/pic12.jpg" copied from elsewhere is found, replaced and
// deleted like the program's own files.
namespace UyeResmi {

// Whether a member code can name a photo file: 1 to 15 digits, so that no
// stored or pasted text can steer the path out of the photo folder.
bool KodGecerli(const QString &uyeKodu);
// The member's photo file: the existing one, whatever the case of its letters,
// or the path a new one is written to. Empty for a code that is not valid.
QString Yol(const QString &uyeKodu);
// Creates the photo folder unless it exists (under any case of its letters).
bool KlasorHazirla();
// Writes a picture as JPEG of the given quality. The bytes go to a temporary
// file in the same folder, which replaces the target only once it is whole:
// a crash or a full disk mid-write leaves the old photo as it was. Throws
// VeriHatasi number 5, "Cannot save the image. GDI+ Error:" and the status.
void JpegYaz(const QImage &resim, const QString &yol, int kalite);
// Deletes the member's photo; true when none is left.
bool Sil(const QString &uyeKodu);

} // namespace UyeResmi
