-- musteriler.db: the log of changed members. Every program that writes the
-- member table (this one, a second copy of it on the same file, the report
-- programs, an older copy) records through these triggers which members it
-- inserted, updated or deleted, so that a member list kept in memory reads
-- again only those members after another program wrote. Made with a new
-- file, and on a file without it at the member list's next whole read: every
-- statement may run again on a file that has it.
--
-- sira numbers the entries, newest last; damga is a random number of each
-- entry, so that an entry number met again (a file replaced by an older copy
-- of itself, a log made anew) is told from the one remembered. Only the
-- newest 1024 entries are kept (older ones are removed by number, a cheap
-- range). The first entry, without a member, is written with the table, so
-- the log is never empty.
CREATE TABLE IF NOT EXISTS UYE_DEGISIKLIKLERI (
    sira   INTEGER PRIMARY KEY,
    kodu   INTEGER,
    damga  INTEGER
);
INSERT INTO UYE_DEGISIKLIKLERI (kodu, damga)
    SELECT NULL, random() WHERE NOT EXISTS (SELECT 1 FROM UYE_DEGISIKLIKLERI);

CREATE TRIGGER IF NOT EXISTS UYE_EKLENDI AFTER INSERT ON KAYITLAR BEGIN
    INSERT INTO UYE_DEGISIKLIKLERI (kodu, damga) VALUES (new.kodu, random());
    DELETE FROM UYE_DEGISIKLIKLERI WHERE sira <= (SELECT max(sira) FROM UYE_DEGISIKLIKLERI) - 1024;
END;

-- A changed key logs the member under both keys.
CREATE TRIGGER IF NOT EXISTS UYE_DEGISTI AFTER UPDATE ON KAYITLAR BEGIN
    INSERT INTO UYE_DEGISIKLIKLERI (kodu, damga) VALUES (old.kodu, random());
    INSERT INTO UYE_DEGISIKLIKLERI (kodu, damga) SELECT new.kodu, random() WHERE new.kodu IS NOT old.kodu;
    DELETE FROM UYE_DEGISIKLIKLERI WHERE sira <= (SELECT max(sira) FROM UYE_DEGISIKLIKLERI) - 1024;
END;

CREATE TRIGGER IF NOT EXISTS UYE_SILINDI AFTER DELETE ON KAYITLAR BEGIN
    INSERT INTO UYE_DEGISIKLIKLERI (kodu, damga) VALUES (old.kodu, random());
    DELETE FROM UYE_DEGISIKLIKLERI WHERE sira <= (SELECT max(sira) FROM UYE_DEGISIKLIKLERI) - 1024;
END;
