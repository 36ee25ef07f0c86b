// The OpenID Connect provider the sign-in tests talk to, on 127.0.0.1 at a port the
// system picks, over HTTPS with the certificate given (signed by the run's throwaway
// CA). Its signing and cookie keys are made afresh on every start; the one client is
// a public native app (PKCE, no secret) whose redirect is the test's deep link.
// Given a loopback redirect and a second client id, both clients may also
// redirect there (on any port, as RFC 8252 asks for native clients), and the
// second one signs in without PKCE and gets no refresh token.
//
//   node server.mjs <server.pem> <server-key.pem> <client id> <redirect uri> [<loopback uri> <plain client id>]
//
// Prints "issuer https://127.0.0.1:<port>" once it listens.
import crypto from 'node:crypto';
import fs from 'node:fs';
import https from 'node:https';
import { Provider } from 'oidc-provider';

const [certFile, keyFile, clientId, redirectUri, loopbackUri, plainClientId] = process.argv.slice(2);
if (!certFile || !keyFile || !clientId || !redirectUri) {
  console.error('usage: node server.mjs <cert> <key> <client id> <redirect uri>');
  process.exit(2);
}

const signingKey = crypto.generateKeyPairSync('rsa', { modulusLength: 2048 }).privateKey.export({ format: 'jwk' });

let handler = (_req, res) => {
  res.statusCode = 503;
  res.end();
};
const server = https.createServer(
  { cert: fs.readFileSync(certFile), key: fs.readFileSync(keyFile) },
  (req, res) => handler(req, res),
);

server.listen(0, '127.0.0.1', () => {
  const issuer = `https://127.0.0.1:${server.address().port}`;
  const provider = new Provider(issuer, {
    clients: [
      {
        client_id: clientId,
        application_type: 'native',
        token_endpoint_auth_method: 'none',
        grant_types: ['authorization_code', 'refresh_token'],
        response_types: ['code'],
        redirect_uris: loopbackUri ? [redirectUri, loopbackUri] : [redirectUri],
      },
      ...(plainClientId
        ? [
            {
              client_id: plainClientId,
              application_type: 'native',
              token_endpoint_auth_method: 'none',
              grant_types: ['authorization_code'],
              response_types: ['code'],
              redirect_uris: [redirectUri, loopbackUri],
            },
          ]
        : []),
    ],
    jwks: { keys: [{ ...signingKey, kid: 'test-signing', use: 'sig', alg: 'RS256' }] },
    cookies: { keys: [crypto.randomBytes(32).toString('hex')] },
    scopes: ['openid', 'offline_access', 'profile'],
    features: { devInteractions: { enabled: true }, revocation: { enabled: true } },
    pkce: { required: (_ctx, client) => client.clientId !== plainClientId },
    // The game's client always asks for a refresh token; the grant allows it.
    issueRefreshToken: async (_ctx, client) => client.grantTypeAllowed('refresh_token'),
  });
  handler = provider.callback();
  console.log(`issuer ${issuer}`);
});
