-- A supervisor's release, decided and recorded by the server. The terminal
-- proves the person by opening a connection of the supervisor's own, with
-- the password typed, to this server; on that connection it calls this
-- routine, which refuses a session whose login is not a supervisor (a
-- member of quelt_supervisor) and writes the weighing log row with the
-- supervisor's login as its user, whatever the terminal says. The caller's
-- transaction holds what the release allows (the order it closes), so both
-- are kept or neither.
CREATE OR REPLACE FUNCTION quelt.grava_liberacao(p_id_pesagem_desossa numeric, p_data timestamp,
                                                 p_descricao varchar, p_liberacao varchar,
                                                 p_id_ordem_producao numeric) RETURNS numeric
LANGUAGE plpgsql SET search_path = pg_catalog, pg_temp AS $$
DECLARE
    v_id numeric;
BEGIN
    IF NOT pg_has_role(session_user, 'quelt_supervisor', 'MEMBER') THEN
        RAISE EXCEPTION 'O usuário % não é supervisor.', session_user USING ERRCODE = 'insufficient_privilege';
    END IF;
    v_id := nextval('quelt_pec.sq_pesagem_desossa_log');
    INSERT INTO quelt_pec.pesagem_desossa_log
           (id_pesagem_desossa_log, id_pesagem_desossa, data, username, descricao, liberacao, id_ordem_producao)
    VALUES (v_id, p_id_pesagem_desossa, p_data, session_user, p_descricao, p_liberacao, p_id_ordem_producao);
    RETURN v_id;
END
$$;


-- A log row names the login of the session that wrote it, whatever the
-- statement says: nobody adds a row in another's name, so a release row
-- names a supervisor only when it was written on that supervisor's own
-- session (by the routine above). Superusers, who load and repair data,
-- write rows as given.
CREATE OR REPLACE FUNCTION quelt.usuario_do_log() RETURNS trigger
LANGUAGE plpgsql SET search_path = pg_catalog, pg_temp AS $$
BEGIN
    IF NOT (SELECT r.rolsuper FROM pg_roles r WHERE r.rolname = session_user) THEN
        NEW.username := session_user;
    END IF;
    RETURN NEW;
END
$$;
DROP TRIGGER IF EXISTS usuario_do_log ON quelt_pec.pesagem_desossa_log;
CREATE TRIGGER usuario_do_log BEFORE INSERT ON quelt_pec.pesagem_desossa_log
    FOR EACH ROW EXECUTE FUNCTION quelt.usuario_do_log();
