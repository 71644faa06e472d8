-- A label layout's data query runs inside this function, owned by the
-- reading role: it reads with that role's rights only, and, being a
-- security-definer function, it cannot change the session's role or
-- authorization (set_config('role', ...) is refused inside one), not even
-- for a session that logged in as a superuser. The caller passes the query
-- with its parameters written as ($1[k])::type and their values as text,
-- and names the columns it expects (AS alias(name type, ...)).
CREATE OR REPLACE FUNCTION quelt.consulta_layout(p_sql text, p_valores text[]) RETURNS SETOF record
LANGUAGE plpgsql SECURITY DEFINER AS $$
BEGIN
    RETURN QUERY EXECUTE p_sql USING p_valores;
END
$$;

ALTER FUNCTION quelt.consulta_layout(text, text[]) OWNER TO quelt_layout_reader;
REVOKE ALL ON FUNCTION quelt.consulta_layout(text, text[]) FROM PUBLIC;
GRANT EXECUTE ON FUNCTION quelt.consulta_layout(text, text[]) TO quelt_user, quelt_layout_reader;
