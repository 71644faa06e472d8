-- Session work table that carries lists of values into IN filters: rows
-- (chave, numero | data | caracter); a statement filters with an IN subquery
-- that selects NUMERO from QUELT.CLAUSULA_IN for one CHAVE. Keys in use: 1
-- (printer graphics packages), 3 (receptions), 33 and 99 (label layouts).
--
-- Every terminal uses the same keys at the same time, so the rows belong to
-- the session that wrote them: they live in quelt.clausula_in_sessao with
-- the writer's backend pid, and quelt.clausula_in is a view of the current
-- session's rows. Statements keep naming QUELT.CLAUSULA_IN: reading,
-- inserting and deleting through the view touch this session's rows only
-- (whatever the role, superusers included), and a new row takes the
-- session's pid by default. Rows a session leaves behind are invisible to
-- any other; a later session that gets the same pid clears a key before
-- writing it, as every list writer does.
--
-- The table itself is private to each session too: row security (forced,
-- also for the table's owner) lets a session read, change and delete only
-- rows of its own pid and write no other, and the module's role has no
-- direct rights on it (900_grants.sql): operators go through the view.

-- Earlier installations had quelt.clausula_in as a plain shared table: keep
-- its rows' place by turning it into the per-session table.
DO $$
BEGIN
    IF EXISTS (SELECT 1 FROM pg_class c JOIN pg_namespace n ON n.oid = c.relnamespace
                WHERE n.nspname = 'quelt' AND c.relname = 'clausula_in' AND c.relkind = 'r') THEN
        ALTER TABLE quelt.clausula_in RENAME TO clausula_in_sessao;
        ALTER TABLE quelt.clausula_in_sessao ADD COLUMN IF NOT EXISTS id_sessao integer;
        -- Rows of the shared days belong to no session now.
        UPDATE quelt.clausula_in_sessao SET id_sessao = 0 WHERE id_sessao IS NULL;
    END IF;
END
$$;

CREATE TABLE IF NOT EXISTS quelt.clausula_in_sessao (
    id_sessao integer NOT NULL DEFAULT pg_backend_pid(),
    chave numeric,
    numero numeric,
    data timestamp(0),
    caracter varchar(4000)
);
ALTER TABLE quelt.clausula_in_sessao ALTER COLUMN id_sessao SET DEFAULT pg_backend_pid();
ALTER TABLE quelt.clausula_in_sessao ALTER COLUMN id_sessao SET NOT NULL;
DROP INDEX IF EXISTS quelt.ix_clausula_in_chave;
CREATE INDEX IF NOT EXISTS ix_clausula_in_sessao_chave ON quelt.clausula_in_sessao (id_sessao, chave);

CREATE OR REPLACE VIEW quelt.clausula_in AS
    SELECT chave, numero, data, caracter
      FROM quelt.clausula_in_sessao
     WHERE id_sessao = pg_backend_pid();

ALTER TABLE quelt.clausula_in_sessao ENABLE ROW LEVEL SECURITY;
ALTER TABLE quelt.clausula_in_sessao FORCE ROW LEVEL SECURITY;
DROP POLICY IF EXISTS lista_propria ON quelt.clausula_in_sessao;
CREATE POLICY lista_propria ON quelt.clausula_in_sessao
    USING (id_sessao = pg_backend_pid())
    WITH CHECK (id_sessao = pg_backend_pid());
