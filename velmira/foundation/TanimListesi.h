#pragma once
#include "Pencere.h"
#include "cekirdek/TanimTablosu.h"

class QLabel;
class QLineEdit;
class QPushButton;
class ListView;

// What tells one definition-list editor from another: its table, the name
// column, the captions and the messages. Everything else is the same window.
struct TanimAyari {
    const char *pencereAdi{};  // design name of the window
    QString baslik{};          // window caption
    QString listeBasligi{};    // title above the list (Label16)
    QString tablo{};           // table of tanimlar.db
    QString adSutunu{};        // its name column
    const char *adKutusuAdi{}; // design name of the name box
    QString adEtiketi{};       // label of the name box (Label19)
    QString sutunBasligi{};    // header of the list's name column
    bool fiyatli = false;      // the treatment catalogue: a price per entry
    QString bosAd{};           // message for an empty name box
    QString ekleSorusu{};
    QString silinecekYok{};
    QString silSorusu{};
    // The first entry is selected after every fill, so a delete without a
    // choice acts on it; otherwise such a delete removes nothing.
    bool ilkSatirSecili = true;
};

// Announces a changed definition list (by its table) to the windows that
// offer it in a choice list; a window that is not loaded reads the list itself
// when it is next opened.
class TanimDegisiklikleri : public QObject {
    Q_OBJECT
  public:
    static TanimDegisiklikleri *Al();
  signals:
    void degisti(const QString &tablo);
};

// One of the salon's definition lists in tanimlar.db: the list in name order,
// an add after a Yes/No question, a delete of the selected entry after one.
// Entries are never edited: a wrong one is deleted and added again.
class TanimListesi : public Pencere {
    Q_OBJECT
  public:
    explicit TanimListesi(const TanimAyari &ayar);

    // The add procedure: asks, then inserts the typed name (and price).
    // False when the insert failed (after its message); a No is no failure.
    bool Ekle();
    // The loader: fills the list from the table, in name order.
    void Yukle();
    // The delete procedure: asks, then deletes the selected entry.
    void Sil();

    QLabel *Label16, *Label19;
    QLabel *Label1 = nullptr; // price label (treatment catalogue only)
    QLineEdit *AdKutusu;      // the name box, under its own design name
    QLineEdit *fiyat = nullptr;
    ListView *ListView2;
    QPushButton *Button10, *Button11, *Button12;

  private:
    // Runs after every add and delete: the windows whose choice lists show
    // this list refresh them.
    void ListeDegisti();

    void Button10_Click();
    void Button11_Click();

    TanimAyari ayar_;
    TanimTablosu tablo_;
};

// Treatment catalogue with prices.
class Form5 : public TanimListesi {
    Q_OBJECT
  public:
    Form5();
    bool Uygulama_Ekle() { return Ekle(); }
    void UygulamaYukle() { Yukle(); }
    void Uygulama_Sil() { Sil(); }
    QLineEdit *uygulama;
};

// Body regions.
class Form6 : public TanimListesi {
    Q_OBJECT
  public:
    Form6();
    bool Bolge_Ekle() { return Ekle(); }
    void BolgeYukle() { Yukle(); }
    void Bolge_Sil() { Sil(); }
    QLineEdit *bolge;
};

// Aestheticians.
class Form7 : public TanimListesi {
    Q_OBJECT
  public:
    Form7();
    QLineEdit *estetisyen;
};

// Sessions.
class Form9 : public TanimListesi {
    Q_OBJECT
  public:
    Form9();
    QLineEdit *seans;
};

// Member groups; the member window's group choice follows every change.
class Form12 : public TanimListesi {
    Q_OBJECT
  public:
    Form12();
    bool Grup_Ekle() { return Ekle(); }
    void GrupYukle() { Yukle(); }
    void Grup_Sil() { Sil(); }
    QLineEdit *grup;
};

// Professions; the member window's profession choice follows every change.
class Form13 : public TanimListesi {
    Q_OBJECT
  public:
    Form13();
    bool Meslek_Ekle() { return Ekle(); }
    void MeslekYukle() { Yukle(); }
    void Meslek_Sil() { Sil(); }
    QLineEdit *meslek;
};
