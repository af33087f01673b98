-- personel.db: the staff records.

-- Staff: one row per staff member; otokod is also the staff code that the
-- staff transactions and notes carry.
CREATE TABLE DATA (
    otokod       INTEGER PRIMARY KEY AUTOINCREMENT,
    giristarihi  TEXT,
    adisoyadi    TEXT COLLATE TR,
    tckimlik     TEXT,
    evtelefonu   TEXT,
    ceptelefonu  TEXT,
    email        TEXT,
    sigorta      TEXT,
    statu        TEXT COLLATE TR,
    departman    TEXT COLLATE TR,
    maas         TEXT,
    ogrenim      TEXT COLLATE TR,
    medeni       TEXT COLLATE TR,
    adres        TEXT COLLATE TR
);
