#pragma once
#include <QImage>
#include <QList>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <QWidget>
#include <functional>
#include <memory>
#include <optional>

class QLabel;

// One connection of a data-access component: a database file (kind 0) or an
// ODBC data source (kinds 1 to 3). Rows come back whole; a value is null, a
// text, or the bytes of a binary column.
class VeriKaynagi {
public:
    struct Sonuc {
        QStringList adlar;
        QList<QVariantList> satirlar;
        qint64 degisen = 0; // rows an insert, update or delete changed
    };
    virtual ~VeriKaynagi() = default;
    // Runs any statement with its values bound in order (`?`); a QByteArray
    // value is bound as binary. Throws VeriHatasi.
    virtual Sonuc Calistir(const QString &sql, const QVariantList &degerler = {}) = 0;
    // Names of the data source's tables.
    virtual QStringList Tablolar() = 0;
    // A table or column name written so that the engine reads it as a name.
    virtual QString Ad(const QString &ad) const = 0;
    // Closes the connection; throws VeriHatasi when the engine refuses.
    virtual void Kapat() {}
    // Inserts one row with these columns and values.
    virtual void SatirEkle(const QString &tablo, const QStringList &sutunlar, const QVariantList &degerler);
};

// The data-access component a window places on itself: one connection of one
// of four kinds, one current recordset walked row by row, and a pending list
// of fields with which one row is inserted or the matching rows are updated.
class VeriBaglanti : public QWidget {
    Q_OBJECT
public:
    enum Tur { Dosya = 0, Firebird = 1, MySQL = 2, SQLServer = 3 };
    static constexpr int kEnFazlaAlan = 1000;

    explicit VeriBaglanti(QWidget *ebeveyn = nullptr);
    ~VeriBaglanti() override;

    // ---- properties: setting one applies the rules of its kind -------------
    QString PortNumarasi() const { return port_; }
    void setPortNumarasi(const QString &d);
    bool EnterChar_Gosterilsin() const { return enterChar_; }
    void setEnterChar_Gosterilsin(bool d);
    bool HataMesajiGoster() const { return hataMesaji_; }
    void setHataMesajiGoster(bool d);
    QString VeriTabaniAdi() const { return veritabani_; }
    void setVeriTabaniAdi(const QString &d);
    QString DosyaAdi() const { return dosya_; }
    void setDosyaAdi(const QString &d);
    QString Sifre() const { return sifre_; }
    void setSifre(const QString &d);
    QString kullaniciadi() const { return kullanici_; }
    void setkullaniciadi(const QString &d);
    QString HedefBilgisayarIP() const { return host_; }
    void setHedefBilgisayarIP(const QString &d);
    int BaglantiSekli() const { return tur_; }
    void setBaglantiSekli(int d);

    // Design data: read puts each stored value straight into its property
    // (no setting rules); write leaves out every property at its default.
    void TasarimOku(const QVariantMap &veri);
    QVariantMap TasarimYaz() const;

    // Rows of the current recordset; 0 without one.
    double Kayit_Sayisi = 0;

    // ---- operations ---------------------------------------------------------
    short VeriTabaninaBaglan();
    short BaglantiyiKes();
    // The statement's values are bound in order (`?`).
    short KayitDizisiOLUSTUR(const QString &SQL_KOMUT, const QVariantList &degerler = {});
    // A read of the caller's own over the control's file (a list that reads
    // its rows in place, without a recordset), told to the user as
    // KayitDizisiOLUSTUR tells its own: without a connection nothing runs and
    // "DOSYAYA BAĞLANTI SAĞLAMADAN ..." is shown; a read that throws
    // VeriHatasi shows "KAYIT DİZİSİ OLUŞTURULURKEN HATA ..." and the
    // statement. 0 when the read ran, 1 otherwise.
    short KayitDizisiOku(const QString &SQL_KOMUT, const std::function<void()> &oku);
    QString VeriOku(const QString &FieldAdi);
    void SonrakiKayidiOku();
    short KayitDizisiKAPAT();
    void SQL_KOMUT_ISLE(const QString &SQL_KOMUT);
    void VeriTablosunaEKLE(const QString &FieldAdi, const QString &Icerik, int FieldinTuru,
                           bool SifirlamaYapilsinmi);
    // The generated key, "" without a key field, "-1" when not connected.
    QString VeriTablosunuKAYDET(const QString &TABLO_ADI, const QString &OtoKodField);
    // False when not connected (its message shown); true when the statement ran.
    bool VeriTablosunuGuncelle(const QString &TABLO_ADI, const QString &OTO_KOD_FIELD,
                               const QString &DEGISECEK_OLAN_KOD, int FieldinTuru);
    // Rows the last VeriTablosunuGuncelle changed (0 when its key matched none).
    qint64 GuncellenenKayitSayisi() const { return guncellenen_; }
    short VERI_KAYIT_VARMI(const QString &TABLO_ADI, const QString &FIELD_ADI, const QString &ARANAN_BILGI);
    void VERI_SIL(const QString &TABLO_ADI, const QString &OTO_KOD_FIELD, const QString &SILINECEK_OLAN_KOD,
                  int FieldinTuru);
    bool TABLO_VARMI(const QString &ArananTablo);
    void RESIM_EKLE(const QString &TABLO_ADI, const QString &OTO_KOD_FIELD, const QString &UZUN_KODUM,
                    const QString &RESIM_ALANI, const QImage &ResimBilgisi);
    QImage RESIM_GOSTER(const QString &TABLO_ADI, const QString &OTO_KOD_FIELD, const QString &UZUN_KODUM,
                        const QString &RESIM_FIELD_ADI);
    QString TEK_DEGER_OKU(const QString &TABLO_ADI, const QString &GOSTERILECEK_FIELD,
                          const QString &OtoKod_FIELD, const QString &UZUN_KOD);
    void TABLO_SIL(const QString &TABLO_ADI);

    bool BagliMi() const { return kaynak_ != nullptr; }
    int BekleyenAlanSayisi() const { return int(bekleyen_.size()); }

    // The ODBC connection text of kinds 1 to 3 (empty for kind 0). Every value
    // that could carry a ";" is enclosed in braces, so it cannot add an attribute.
    QString BaglantiMetni() const;
    // The file a kind-0 or kind-1 connection opens: an absolute path as it
    // stands, else a file of the program folder.
    QString DosyaYolu() const;

    // Settings: the ODBC driver of each server kind and the Firebird default password.
    static QString SurucuAdi(int tur);
    static QString FirebirdVarsayilanSifresi();

signals:
    void OzellikDegisti(const QString &ad);

protected:
    void resizeEvent(QResizeEvent *olay) override;

private:
    struct Alan {
        QString ad;
        QString deger;
        int tur;
    };
    struct KayitDizisi {
        VeriKaynagi::Sonuc sonuc;
        int konum = 0;
    };

    QString BenzersizKodUret() const;
    static QByteArray JpegKaydet(const QImage &resim, int kalite);
    void ozellik(const char *ad);
    QString kosul(const QString &alan) const;
    void kaynakGerekli() const;

    QLabel *Image1;
    QString port_, veritabani_, dosya_, sifre_, kullanici_, host_;
    bool enterChar_ = false;
    bool hataMesaji_ = true;
    int tur_ = Dosya;

    std::unique_ptr<VeriKaynagi> kaynak_;
    std::optional<KayitDizisi> kayitlar_;
    QList<Alan> bekleyen_;
    QString sonHata_;
    qint64 guncellenen_ = 0;
};
