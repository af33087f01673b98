-- uye_notlar.db: members' reminder notes and referrals.

-- Reminder notes: one dated note about a member.
CREATE TABLE DATA (
    otokod       INTEGER PRIMARY KEY AUTOINCREMENT,
    kisi_kodu    TEXT,
    aciklama     TEXT COLLATE TR,
    tarih        TEXT,
    manuel_kodu  TEXT,
    adisoyadi    TEXT COLLATE TR,
    kullanicisi  TEXT
);
CREATE INDEX DATA_kisi_kodu ON DATA (kisi_kodu);

-- Referrals: a person a member brought in, with the points earned.
CREATE TABLE REFERANSLAR (
    otokod       INTEGER PRIMARY KEY AUTOINCREMENT,
    kisi_kodu    TEXT,
    aciklama     TEXT COLLATE TR,
    tarih        TEXT,
    manuel_kodu  TEXT,
    adisoyadi    TEXT COLLATE TR,
    kullanicisi  TEXT,
    refadi       TEXT COLLATE TR,
    refcep       TEXT,
    refpuan      TEXT
);
CREATE INDEX REFERANSLAR_kisi_kodu ON REFERANSLAR (kisi_kodu);
