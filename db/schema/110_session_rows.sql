-- The host leaves its connection parameters in quelt.quelt_session on its
-- own connection. Every session sees the same table, so each row records
-- the backend that wrote it and the module reads only its own session's rows.
ALTER TABLE quelt.quelt_session ADD COLUMN IF NOT EXISTS id_sessao integer DEFAULT pg_backend_pid();

-- Columns the accounting inconsistency screen lists.
ALTER TABLE quelt_fis.inconsistencia_contabilizacao ADD COLUMN IF NOT EXISTS codigo_empresa numeric;
ALTER TABLE quelt_fis.inconsistencia_contabilizacao ADD COLUMN IF NOT EXISTS chave varchar(200);
ALTER TABLE quelt_fis.inconsistencia_contabilizacao ADD COLUMN IF NOT EXISTS documento varchar(200);

-- The host's rows hold its connection parameters, a password among them
-- when it connected with one: a session may see, change and delete only the
-- rows of its own backend, whatever role it runs under (the table's owner
-- too; only superusers and roles that bypass row security see all).
ALTER TABLE quelt.quelt_session ENABLE ROW LEVEL SECURITY;
ALTER TABLE quelt.quelt_session FORCE ROW LEVEL SECURITY;
DROP POLICY IF EXISTS sessao_propria ON quelt.quelt_session;
CREATE POLICY sessao_propria ON quelt.quelt_session
    USING (id_sessao = pg_backend_pid())
    WITH CHECK (id_sessao = pg_backend_pid());
