-- The host leaves its connection parameters in quelt.quelt_session on its
-- own connection. Every session sees the same table, so each row records
-- the session that wrote it and the module reads only its own session's rows.
--
-- A backend's pid names a session only while it lives: a later session
-- gets the same pid, and rows an ended session left (or planted on
-- purpose, knowing its pid would come again) would be that later session's.
-- So the rows are keyed by a random key the session makes on first use and
-- keeps in its setting quelt.chave_sessao: no later session has it, and no
-- other session can learn it. The pid stays beside it, so that a session
-- can clear what an ended session of its backend left.
CREATE OR REPLACE FUNCTION quelt.chave_sessao() RETURNS text
LANGUAGE plpgsql VOLATILE AS $$
DECLARE
    v_chave text := pg_catalog.current_setting('quelt.chave_sessao', true);
BEGIN
    IF v_chave IS NULL OR v_chave = '' THEN
        v_chave := pg_catalog.gen_random_uuid()::text;
        -- For the rest of the session (undone with a transaction that
        -- rolls back, together with every row written under it there).
        PERFORM pg_catalog.set_config('quelt.chave_sessao', v_chave, false);
    END IF;
    RETURN v_chave;
END
$$;

ALTER TABLE quelt.quelt_session ADD COLUMN IF NOT EXISTS id_sessao integer DEFAULT pg_backend_pid();
-- Rows of earlier versions keep a null key: nobody's.
ALTER TABLE quelt.quelt_session ADD COLUMN IF NOT EXISTS chave_sessao text;
ALTER TABLE quelt.quelt_session ALTER COLUMN chave_sessao SET DEFAULT quelt.chave_sessao();

-- Columns the accounting inconsistency screen lists.
ALTER TABLE quelt_fis.inconsistencia_contabilizacao ADD COLUMN IF NOT EXISTS codigo_empresa numeric;
ALTER TABLE quelt_fis.inconsistencia_contabilizacao ADD COLUMN IF NOT EXISTS chave varchar(200);
ALTER TABLE quelt_fis.inconsistencia_contabilizacao ADD COLUMN IF NOT EXISTS documento varchar(200);

-- The host's rows hold its session parameters: a session may see, change
-- and delete only the rows of its own key, and write rows only under its
-- key and its pid, whatever role it runs under (the table's owner too; only
-- superusers and roles that bypass row security see all). It may also
-- delete, without seeing them, the rows an ended session of its backend
-- left (quelt.limpa_sessao).
ALTER TABLE quelt.quelt_session ENABLE ROW LEVEL SECURITY;
ALTER TABLE quelt.quelt_session FORCE ROW LEVEL SECURITY;
DROP POLICY IF EXISTS sessao_propria ON quelt.quelt_session;
CREATE POLICY sessao_propria ON quelt.quelt_session
    USING (chave_sessao = quelt.chave_sessao())
    WITH CHECK (chave_sessao = quelt.chave_sessao() AND id_sessao = pg_backend_pid());
DROP POLICY IF EXISTS sobras_do_backend ON quelt.quelt_session;
CREATE POLICY sobras_do_backend ON quelt.quelt_session FOR DELETE
    USING (id_sessao = pg_backend_pid());

-- Deletes the current session's rows and those an ended session of the
-- same backend left. Under row security a DELETE whose condition names a
-- column is limited to the rows the session may see, so the statement
-- names none and the policies above choose the rows; a role that bypasses
-- row security names them itself.
CREATE OR REPLACE FUNCTION quelt.limpa_sessao() RETURNS void
LANGUAGE plpgsql AS $$
BEGIN
    IF pg_catalog.row_security_active('quelt.quelt_session'::regclass) THEN
        DELETE FROM quelt.quelt_session;
    ELSE
        DELETE FROM quelt.quelt_session
         WHERE id_sessao = pg_catalog.pg_backend_pid() OR chave_sessao = quelt.chave_sessao();
    END IF;
END
$$;
