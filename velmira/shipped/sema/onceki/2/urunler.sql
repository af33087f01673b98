-- urunler.db: the product catalogue with stock, and the product units.

-- Products: code (barcode), name, unit, purchase and sale price, stock and
-- the critical stock level.
CREATE TABLE URUNLER (
    otokod        INTEGER PRIMARY KEY AUTOINCREMENT,
    kodu          TEXT,
    urun_cinsi    TEXT COLLATE TR,
    birimi        TEXT COLLATE TR,
    urun_fiyati   TEXT,
    satis_fiyati  TEXT,
    urun_stok     TEXT,
    stok_uyari    TEXT
);
-- The lists show the products by name: read in this order, they need no sort.
CREATE INDEX URUNLER_cinsi ON URUNLER (urun_cinsi);

-- Product units the salon keeps itself.
CREATE TABLE URUN_BIRIMLER (
    otokod    INTEGER PRIMARY KEY AUTOINCREMENT,
    birimler  TEXT COLLATE TR
);

-- Store-room products, in the form of URUNLER; kept for existing files,
-- nothing reads or writes it.
CREATE TABLE DEPO (
    otokod        INTEGER PRIMARY KEY AUTOINCREMENT,
    kodu          TEXT,
    urun_cinsi    TEXT COLLATE TR,
    birimi        TEXT COLLATE TR,
    urun_fiyati   TEXT,
    satis_fiyati  TEXT,
    urun_stok     TEXT,
    stok_uyari    TEXT
);
