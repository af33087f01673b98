-- parola.db: users and their permissions, the super-administrator password,
-- the activity log, the company name, the backup folder, the SMS provider
-- accounts and the product-sale settings.

-- Users: name, password hash and one 0/1 flag per permission.
CREATE TABLE KULLANICILAR (
    kullanici_kodu  INTEGER PRIMARY KEY AUTOINCREMENT,
    kullanici_adi   TEXT,
    sifresi         TEXT,
    uyeekle         TEXT,
    uyesil          TEXT,
    uyeduzenle      TEXT,
    uyekarti        TEXT,
    stoklar         TEXT,
    raporlar        TEXT,
    personel        TEXT,
    rendevular      TEXT,
    dogumgunleri    TEXT,
    gidertakip      TEXT,
    araclar         TEXT,
    smsgonder       TEXT,
    epostagonder    TEXT,
    superadmin      TEXT,
    randsilme       TEXT,
    randupdate      TEXT,
    islemsilme      TEXT,
    urunekle        TEXT,
    urunsilme       TEXT,
    urunupdate      TEXT,
    gruplar         TEXT,
    meslekler       TEXT,
    bolgeler        TEXT,
    uygulamalar     TEXT,
    estetisyenler   TEXT,
    seanslar        TEXT,
    uygulamaupdate  TEXT,
    satisyap        TEXT
);
-- The default account of a new installation, allowed everything.
INSERT INTO KULLANICILAR (kullanici_adi, sifresi,
    uyeekle, uyesil, uyeduzenle, uyekarti, stoklar, raporlar, personel,
    rendevular, dogumgunleri, gidertakip, araclar, smsgonder, epostagonder,
    superadmin, randsilme, randupdate, islemsilme, urunekle, urunsilme,
    urunupdate, gruplar, meslekler, bolgeler, uygulamalar, estetisyenler,
    seanslar, uygulamaupdate, satisyap)
VALUES ('TEST-1', parola_ozet('708294'),
    '1', '1', '1', '1', '1', '1', '1',
    '1', '1', '1', '1', '1', '1',
    '1', '1', '1', '1', '1', '1',
    '1', '1', '1', '1', '1', '1',
    '1', '1', '1');

-- Super-administrator password hash, the key to the user administration.
-- Exactly one row, only ever updated.
CREATE TABLE superadmin (
    sifresi  TEXT
);
INSERT INTO superadmin (sifresi) VALUES (parola_ozet('708294'));

-- Activity log: who closed which window when.
CREATE TABLE KULLANICI_HAREKETLER (
    kullanici_adi  TEXT,
    yapilan_islem  TEXT,
    tarih          TEXT
);
CREATE INDEX KULLANICI_HAREKETLER_kullanici_adi ON KULLANICI_HAREKETLER (kullanici_adi);

-- The salon's name, shown in the main window and printed on reports.
-- Exactly one row, only ever updated.
CREATE TABLE FIRMA_ADI (
    firma  TEXT
);
INSERT INTO FIRMA_ADI (firma) VALUES ('');

-- The folder backups are written to. Exactly one row, only ever updated.
CREATE TABLE Yedek_Adresi (
    YedekYolu  TEXT
);
INSERT INTO Yedek_Adresi (YedekYolu) VALUES ('');

-- Account at the first SMS provider: user name, protected password, sender
-- name. Exactly one row, only ever updated.
CREATE TABLE SMS_AYAR (
    kullanici_adi  TEXT,
    parola         TEXT,
    gonderen       TEXT
);
INSERT INTO SMS_AYAR (kullanici_adi, parola, gonderen) VALUES ('', '', '');

-- Account at the second SMS provider, in the same form. Exactly one row.
CREATE TABLE SMS_AYARMCELL (
    kullanici_adi  TEXT,
    parola         TEXT,
    gonderen       TEXT
);
INSERT INTO SMS_AYARMCELL (kullanici_adi, parola, gonderen) VALUES ('', '', '');

-- Product-sale settings (rate, discount, invoice number, sale kind, VAT
-- included or not); read by the sale window, written by nothing. One row.
CREATE TABLE AYARLAR (
    oran            TEXT,
    iskonto         TEXT,
    satis_faturano  TEXT,
    satis_turu      TEXT,
    kdvdahilharic   TEXT
);
INSERT INTO AYARLAR (oran, iskonto, satis_faturano, satis_turu, kdvdahilharic)
VALUES ('', '', '', '', '');
