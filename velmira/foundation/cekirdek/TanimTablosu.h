#pragma once
#include "Veritabani.h"

#include <QList>
#include <QPair>
#include <QString>
#include <functional>

// One of the salon's own name lists (treatments, regions, units, expense
// types, staff statuses...): a table of one database file with a key the
// database assigns and a name column. A typed name is stored in Turkish upper
// case, otherwise as typed (blanks stay); the same name may be stored more
// than once; nothing refers to an entry by its key, so a delete touches
// nothing else.
class TanimTablosu {
  public:
    TanimTablosu(QString dosya, QString tablo, QString adSutunu,
                 QString anahtarSutunu = QStringLiteral("otokod"));

    enum class Sira { Tablo, Ad };
    // Walks every row: in the order the table yields them, or by name.
    void Gez(Sira sira, const std::function<void(const Satir &)> &islev) const;
    // Every name, in the order the table yields them.
    QStringList Adlar() const;
    // Inserts a typed name (and further columns of the same row).
    void Ekle(const QString &yazilan, const QList<QPair<QString, QString>> &digerleri = {}) const;
    // Deletes the entry with that key.
    void Sil(const QString &anahtar) const;

    const QString &AdSutunu() const { return adSutunu_; }
    const QString &AnahtarSutunu() const { return anahtar_; }

  private:
    QString dosya_, tablo_, adSutunu_, anahtar_;
};

// The treatment lists of tanimlar.db that the sale, edit and booking windows
// choose from.
namespace TanimListeleri {
TanimTablosu Uygulamalar();
TanimTablosu Bolgeler();
TanimTablosu Seanslar();
TanimTablosu Estetisyenler();
} // namespace TanimListeleri
