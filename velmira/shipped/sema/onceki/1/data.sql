-- data.db: member ledgers, appointments, laser charts, product sales and the
-- ledger list's column widths.

-- Member ledger: one row per treatment, payment or added debt of a member;
-- islem_id/islem_adi give the kind, fiyat the signed amount as text.
CREATE TABLE CARIKART (
    otokod           INTEGER PRIMARY KEY AUTOINCREMENT,
    access_kodu      TEXT,
    islem_adi        TEXT,
    uygulama_adi     TEXT COLLATE TR,
    bolge_adi        TEXT COLLATE TR,
    seans_adi        TEXT COLLATE TR,
    estetisyen_adi   TEXT COLLATE TR,
    islemiyapan_adi  TEXT,
    fiyat            TEXT,
    tarih            TEXT,
    uye_kodu         TEXT,
    uye_adi          TEXT COLLATE TR,
    islem_id         TEXT
);
CREATE INDEX CARIKART_access_kodu ON CARIKART (access_kodu);
-- The day of a row, for the lists, sums and charts over a date range: the
-- stored text is no sortable date, DATEVALUE reads it (the data layer
-- registers it on every connection). The kind, date and amount ride along,
-- so the sums and charts read the index alone.
CREATE INDEX CARIKART_gun ON CARIKART (DATEVALUE(tarih), islem_id, tarih, fiyat);

-- Appointments: one booked treatment of a member with its begin and end
-- date-time, price and status name.
CREATE TABLE RANDEVULAR (
    otokod           INTEGER PRIMARY KEY AUTOINCREMENT,
    access_kodu      TEXT,
    islem_adi        TEXT,
    uygulama_adi     TEXT COLLATE TR,
    bolge_adi        TEXT COLLATE TR,
    seans_adi        TEXT COLLATE TR,
    estetisyen_adi   TEXT COLLATE TR,
    islemiyapan_adi  TEXT,
    fiyat            TEXT,
    tarih            TEXT,
    uye_kodu         TEXT,
    uye_adi          TEXT COLLATE TR,
    islem_id         TEXT,
    randevu_durumu   TEXT COLLATE TR,
    randbitistarihi  TEXT,
    ceptelefonu      TEXT
);
CREATE INDEX RANDEVULAR_access_kodu ON RANDEVULAR (access_kodu);
-- The begin of an appointment as a date and time (CDATE reads the stored
-- text): the lists read a date range's rows alone and in date order.
CREATE INDEX RANDEVULAR_an ON RANDEVULAR (CDATE(tarih));

-- Laser-epilation charts: one row per session of a member's chart.
CREATE TABLE LAZERCETVEL (
    otokod        INTEGER PRIMARY KEY AUTOINCREMENT,
    access_kodu   TEXT,
    dosyano       TEXT,
    adisoyadi     TEXT COLLATE TR,
    cinsiyet      TEXT,
    adres         TEXT,
    uygbolgesi    TEXT,
    uygadi        TEXT,
    deritipi      TEXT,
    uygdalgaboyu  TEXT,
    uygyapkod     TEXT,
    tarih         TEXT,
    tededalan     TEXT,
    tedavituru    TEXT,
    atisgns       TEXT,
    spotgns       TEXT,
    jcm2          TEXT,
    atisno        TEXT,
    eknotlar      TEXT
);
CREATE INDEX LAZERCETVEL_access_kodu ON LAZERCETVEL (access_kodu);

-- Product sales: one sold product line of a member with quantity, unit,
-- unit price and line total.
CREATE TABLE SATISLAR (
    otokod       INTEGER PRIMARY KEY AUTOINCREMENT,
    accesskodu   TEXT,
    uyeadi       TEXT COLLATE TR,
    islem_turu   TEXT,
    aciklama     TEXT COLLATE TR,
    miktar       TEXT,
    birim        TEXT,
    fiyat        TEXT,
    toplamtutar  TEXT,
    tarih        TEXT,
    urunkodu     TEXT,
    islem_id     TEXT
);
CREATE INDEX SATISLAR_accesskodu ON SATISLAR (accesskodu);
CREATE INDEX SATISLAR_gun ON SATISLAR (DATEVALUE(tarih), islem_id, tarih, toplamtutar);

-- Widths of the member card's ledger list columns, in twips, shared by every
-- card. Exactly one row, only ever updated; empty texts mean the design widths.
CREATE TABLE KARTSTUNBASLIK (
    islem        TEXT,
    uygulamaadi  TEXT,
    bolge        TEXT,
    seans        TEXT,
    estetisyen   TEXT,
    islemiyapan  TEXT,
    tutar        TEXT,
    tarih        TEXT,
    sonbakiye    TEXT,
    ba           TEXT
);
INSERT INTO KARTSTUNBASLIK (islem, uygulamaadi, bolge, seans, estetisyen,
                            islemiyapan, tutar, tarih, sonbakiye, ba)
VALUES ('', '', '', '', '', '', '', '', '', '');
