#pragma once
#include "Ozellikler.h"

#include <Report.h>

#include <QUndoStack>
#include <memory>
#include <utility>
#include <vector>

namespace Ordelin {

struct GeometriDegisimi {
    rapor::Placed *nesne;
    QRectF eski, yeni;
};

// One open template: its model, its file, the undo steps of every change,
// and the rules of what may change. Every edit goes through here as one
// undo step; an edit that the rules refuse says why and changes nothing.
class Belge {
  public:
    // Reads the template; throws rapor::Error with the file and, for a
    // malformed file, its line. An encrypted template asks `sifreSor` for its
    // password (rapor::Cancelled when none is given). Reading never writes the file.
    explicit Belge(const QString &yol, const rapor::PasswordPrompt &sifreSor = {});
    ~Belge();
    Belge(const Belge &) = delete;
    Belge &operator=(const Belge &) = delete;

    rapor::Report &Rapor() const { return *rapor_; }
    QString Yol() const { return yol_; }
    QString DosyaAdi() const;
    QUndoStack &Yigin() { return yigin_; }
    bool Degisti() const { return !yigin_.isClean(); }

    // Writes the template over its file in one step, after keeping the
    // file's previous content as NAME.bak; anything at either name but a
    // regular file is refused, never followed. A template that the library would
    // not read back as it is, is not written. Throws rapor::Error with the
    // reason; the file is then as it was.
    void Kaydet();
    static QString YedekYolu(const QString &yol);
    // The password the template is saved with; empty = saved as plain XML.
    // An encrypted template keeps its password until another is set.
    bool Sifreli() const { return !sifre_.isEmpty(); }
    // Sets the password and returns the one it replaces.
    QString SifreAyarla(const QString &sifre) { return std::exchange(sifre_, sifre); }

    // Why the object keeps its name and cannot be deleted; empty when it may.
    QString KorumaNedeni(const rapor::Object &nesne) const;
    // Why `yeni` cannot be the object's name; empty when it can.
    QString AdHatasi(const rapor::Object &nesne, const QString &yeni) const;

    QString OzellikDegistir(rapor::Object &nesne, Ozellik ozellik, const QVariant &deger);
    // Moves or resizes placed objects in one step; `ad` names the step.
    void GeometriDegistir(const std::vector<GeometriDegisimi> &degisimler, const QString &ad);
    // Adds a memo, a line or a picture at the band's top-left corner.
    rapor::Placed *NesneEkle(rapor::Band &bant, rapor::ObjectType tur);
    // Deletes placed objects; refused as a whole when one of them is the program's.
    QString Sil(const std::vector<rapor::Object *> &nesneler);

    // The placed objects among `nesneler` as the clipboard carries them.
    static QByteArray Kopyala(const std::vector<rapor::Object *> &nesneler);
    // Puts copied objects into a band under names of their own; an object
    // that would cover one of the same size exactly is moved 2 mm on.
    // Throws rapor::Error when `xml` holds no objects that can be read.
    std::vector<rapor::Object *> Yapistir(rapor::Band &bant, const QByteArray &xml);

    bool Iceriyor(const rapor::Object *nesne) const;
    // The band an object lies in, or the band itself.
    static rapor::Band *Bandi(rapor::Object *nesne);

  private:
    QString YeniAd(rapor::ObjectType tur, const QStringList &alinan = {}) const;

    QString yol_;
    std::unique_ptr<rapor::Report> rapor_;
    QStringList korunan_;
    QString sifre_;
    // Declared last: the undo steps, which may own removed objects, go first.
    QUndoStack yigin_;
};

} // namespace Ordelin
